// Not a test: pictures of the Telugu, Malayalam and Kannada windows as the screen shows them, each
// wide and then wide and tall (run under Xvfb).
//
//   regional_gallery <folder>     writes afm-wide.png, afm-tall.png, malfm-..., kanna-...
#include "Afm.h"
#include "Malfm.h"
#include "Tafm.h"
#include "kanna.h"
#include "navigation_recorder.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QThread>

namespace {

void runFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// Runs the window's own timers until `done` holds (30 s at most, a bound against hangs).
template <typename Done>
void runUntil(Done done) {
    QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

void grab(const forms::Form& window, const QString& path) {
    runFor(300);
    const QRect frame = window.widget()->frameGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
}

// Widens the window and makes it tall with its own hot spots, as the user does.
void photograph(StationWindow& w, const QString& stem) {
    w.Show();
    runFor(500);
    w.Label1.Click();
    runUntil([&] { return !w.Timer3.Enabled(); });
    grab(w, stem + "-wide.png");
    w.Label2.Click();
    runUntil([&] { return !w.hei2.Enabled(); });
    grab(w, stem + "-tall.png");
    w.Hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    rt::setAppPath(TUNEWELL_BIN_DIR);
    testing_support::registerSylvaneForTests();
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;  // the windows open the mixer at Load
    windows.forward.tamilWindowIcon = [] { return forms::the<Tafm>().Icon(); };

    photograph(forms::the<Afm>(), folder + "/afm");
    photograph(forms::the<Malfm>(), folder + "/malfm");
    photograph(forms::the<kanna>(), folder + "/kanna");
    forms::destroyAllWindows();
    return 0;
}
