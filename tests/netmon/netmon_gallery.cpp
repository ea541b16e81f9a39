// Not a test: the network monitor as the screen shows it, on this machine's table with loopback
// selected, just after loopback traffic (run under Xvfb, in a network namespace of its own).
//
//   netmon_gallery <file.png>
#include "frmInterfaces.h"
#include "loopback_traffic.h"
#include "runtime/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

namespace {

void runEventsFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("netmon.png");
    rt::setAppPath(TUNEWELL_BIN_DIR);

    frmInterfaces& window = forms::the<frmInterfaces>();
    for (int i = 0; i < window.Combo1.ListCount(); ++i)
        if (window.Combo1.List(i) == "lo") window.Combo1.setListIndex(i);
    runEventsFor(500);
    // Traffic right before a refresh lights both screens.
    testing_support::sendOverLoopback(2500000);
    runEventsFor(150);

    const QRect frame = window.widget()->frameGeometry().adjusted(-10, -10, 10, 10);
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
    return 0;
}
