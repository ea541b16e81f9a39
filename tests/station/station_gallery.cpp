// Not a test: pictures of the start-up windows as the screen shows them (run under Xvfb, where
// window shapes apply): the splash after its first tick, half way and at its last tick before
// the hand-over, and the region chooser over a plain desktop.
//
//   station_gallery <folder>     writes splash-tick01.png, splash-tick06.png, splash-tick11.png
//                                and mainmap.png
#include "Mainmap.h"
#include "frmSplash.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace {

void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void grabWindowArea(const forms::Form& window, const QString& path, int margin) {
    settle();
    const QRect frame = window.widget()->frameGeometry().adjusted(-margin, -margin, margin, margin);
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    rt::setAppPath(TUNEWELL_BIN_DIR);

    {
        forms::ManualClock clock;
        auto& splash = forms::the<frmSplash>();
        splash.Show();
        int tick = 0;
        for (int shot : {1, 6, 11}) {
            while (tick < shot) {
                clock.advanceTicks(26);
                ++tick;
            }
            grabWindowArea(splash, QStringLiteral("%1/splash-tick%2.png").arg(folder).arg(shot, 2, 10, QChar('0')), 0);
        }
        splash.Hide();
    }

    auto& chooser = forms::the<Mainmap>();
    chooser.Show();
    grabWindowArea(chooser, folder + "/mainmap.png", 20);
    return 0;
}
