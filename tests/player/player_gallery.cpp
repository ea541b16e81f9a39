// Not a test: pictures of the Tamil window as the screen shows it (run under Xvfb), narrow and
// short, wide, tall, and wide and tall; and a window with the Telugu skin, wide and tall.
//
//   player_gallery <folder>    writes tafm-narrow-short.png, tafm-wide.png, tafm-tall.png,
//                              tafm-wide-tall.png and telugu-wide-tall.png, and
//                              tafm-hotspots.png: the narrow face with every hot spot outlined
#include "Tafm.h"
#include "navigation_recorder.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"
#include "station_window.h"
#include "sylvane_registry.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace {

class TeluguSkinned : public StationWindow {
public:
    TeluguSkinned()
        : StationWindow(PlayerWindowSwitches{.skin = Skin::Telugu,
                                             .stationFrameWidth = 3975,
                                             .stationFrameBackColor = 0x404040,
                                             .hasMa = false,
                                             .fm = {{360, 1200, 1215, 615}, true},
                                             .label9 = {{360, 480, 1215, 615}, false},
                                             .fullWidth = 17115}) {}
};

void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void grab(const forms::Form& window, const QString& path) {
    settle();
    const QRect frame = window.widget()->frameGeometry().adjusted(-10, -10, 10, 10);
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
}

// The face with the hot spots' rectangles drawn over it, to hold the pictures against them.
void outlineHotSpots(const PlayerWindow& w, const QString& path) {
    settle();
    QImage face = w.widget()->grab().toImage();
    QPainter p(&face);
    p.setPen(QPen(QColor(255, 0, 255), 1));
    for (const forms::Control* control : w.lightweightControls()) {
        const auto* label = dynamic_cast<const forms::Label*>(control);
        if (label && label->BackStyle() == forms::BackTransparent && label->Caption().isEmpty() && label->Visible())
            p.drawRect(label->pixelRect().adjusted(0, 0, -1, -1));
    }
    face.save(path);
}

// Runs the toggle's timers to their end.
void toggle(forms::ManualClock& clock, PlayerWindow& w, forms::Label& hotSpot) {
    hotSpot.Click();
    for (int i = 0; i < 1000 && (w.Timer2.Enabled() || w.Timer3.Enabled() || w.hei1.Enabled() || w.hei2.Enabled()); ++i)
        clock.advanceTicks(1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    rt::setAppPath(TUNEWELL_BIN_DIR);
    testing_support::registerSylvaneForTests();
    testing_support::NavigationRecorder windows;
    forms::ManualClock clock;

    auto& w = forms::the<Tafm>();
    w.Move(600, 600);
    w.Show();
    clock.advanceTicks(2);
    w.fName.setCaption("Connecting.......");
    grab(w, folder + "/tafm-narrow-short.png");
    outlineHotSpots(w, folder + "/tafm-hotspots.png");
    toggle(clock, w, w.Label1);
    grab(w, folder + "/tafm-wide.png");
    toggle(clock, w, w.Label1);
    toggle(clock, w, w.Label2);
    grab(w, folder + "/tafm-tall.png");
    toggle(clock, w, w.Label1);
    grab(w, folder + "/tafm-wide-tall.png");
    w.Hide();

    auto& t = forms::the<TeluguSkinned>();
    t.Move(600, 600);
    t.Show();
    clock.advanceTicks(2);
    toggle(clock, t, t.Label1);
    toggle(clock, t, t.Label2);
    grab(t, folder + "/telugu-wide-tall.png");
    return 0;
}
