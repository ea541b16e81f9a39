// Not a test: the mixer panel on a screen, to look at. Run under Xvfb:
//   mixer_gallery out.png            the in-memory device at mixed levels
//   mixer_gallery out.png nosound    no mixer at all (the design state, after the message)
#include "MixerPanel.h"
#include "forms/forms.h"
#include "runtime/msgbox.h"
#include "system/mixer/mixer_testing.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

class PanelWindow : public forms::Form {
public:
    forms::Frame f1{this, {.left = 0, .top = 0, .width = 6015, .height = 3375}, QStringLiteral("Frame1")};
    // Interval 1 and created disabled, so nothing ticks until Load has initialised the panel and
    // enabled it.
    forms::Timer ctrlled{this, 1, false};
    MixerPanel mixer{f1, ctrlled};

    PanelWindow() {
        setClientSize(6015, 3375);
        setBackColor(0x404040);
        // Load reads the device through InitMixerPanel first, then starts the timer, and only then
        // fills the percent boxes from the levels just read.
        Load = [this] {
            mixer.InitMixerPanel();
            ctrlled.setEnabled(true);
            mixer.RefreshPercentBoxes();
        };
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without an output path there is nothing to save: exit code 2, set apart from 1 for a failed
    // save.
    if (argc < 2) return 2;
    // Every message box is answered OK at once, so the no-mixer message does not stop the run.
    rt::setMsgBoxResponder([](const rt::MsgBoxCall&) { return int(rt::MsgBoxOk); });
    forms::ManualClock clock;
    sys::testing::MemoryMixer card;
    using sys::MixerControlKind;
    if (argc > 2 && QString(argv[2]) == "nosound") card.setPresent(false);
    // Levels are on the card's 0 to 65535 scale: full Master, with the sources and tone controls
    // at various mixed levels.
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MixerControlKind::Volume, {65535});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MixerControlKind::Treble, {50000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MixerControlKind::Bass, {12000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MixerControlKind::Volume, {40000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_SRC_LINE, MixerControlKind::Volume, {20000});
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MixerControlKind::Volume, {6000});

    auto& window = forms::the<PanelWindow>();
    window.Show();
    // One tick lets the panel's timer run once; the event passes that follow let the widgets paint
    // before the grab.
    clock.advanceTicks(1);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const QPixmap shot = window.widget()->grab();
    const bool saved = shot.save(QString::fromLocal8Bit(argv[1]));
    forms::destroyAllWindows();
    return saved ? 0 : 1;
}
