// Not a test: the Tamil window heightened to show its mixer panel, to look at. Run under Xvfb:
//   mixer_window_gallery out.png          the in-memory device at mixed levels
//   mixer_window_gallery out.png sink     a private PulseAudio null sink (the real ALSA device)
#include "../../platform/system/pulse_server.h"
#include "Tafm.h"
#include "forms/forms.h"
#include "navigation_recorder.h"
#include "runtime/msgbox.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace {

void setMixedLevels(sys::testing::MemoryMixer& card) {
    using sys::MixerControlKind;
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MixerControlKind::Volume, {65535});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MixerControlKind::Treble, {50000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MixerControlKind::Bass, {12000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MixerControlKind::Volume, {40000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_SRC_LINE, MixerControlKind::Volume, {20000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MixerControlKind::Volume, {6000});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    if (argc < 2) return 2;
    const bool sink = argc > 2 && QString(argv[2]) == "sink";
    rt::setAppPath(TUNEWELL_BIN_DIR);
    testing_support::registerSylvaneForTests();
    testing_support::NavigationRecorder windows;
    rt::setMsgBoxResponder([](const rt::MsgBoxCall&) { return int(rt::MsgBoxOk); });
    forms::ManualClock clock;

    std::unique_ptr<PulseServer> server;
    std::unique_ptr<sys::testing::MemoryMixer> card;
    if (sink) {
        server = std::make_unique<PulseServer>();
        if (!server->started()) return 3;
        server->pactl({"set-sink-volume", "nullsink", "45000", "30000"});
    } else {
        card = std::make_unique<sys::testing::MemoryMixer>();
        setMixedLevels(*card);
    }

    auto& w = forms::the<Tafm>();
    w.setHeight(8100);  // tall: the mixer and tag panels show beneath the face
    w.Show();
    clock.advanceTicks(1);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const bool saved = w.widget()->grab().save(QString::fromLocal8Bit(argv[1]));
    forms::destroyAllWindows();
    return saved ? 0 : 1;
}
