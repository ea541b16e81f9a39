// Not a test: pictures of the Tamil window as the screen shows it (run under Xvfb as root, for
// the private hosts file and network): wide, with the pointer over one station button, and the
// face a few seconds after a click on a station that the loopback radio serves.
//
//   tafm_gallery <folder>     writes tafm-wide.png and tafm-playing.png
#include "Tafm.h"
#include "media/media_testing.h"
#include "navigation_recorder.h"
#include "private_network.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"
#include "station_hosts.h"
#include "station_streams.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <cstdio>

namespace {

void runFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

void grab(const forms::Form& window, const QString& path) {
    runFor(300);
    const QRect frame = window.widget()->frameGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (!station_testing::usePrivateStationHosts()) {
        std::fprintf(stderr, "%s\n", qPrintable(station_testing::privateHostsProblem()));
        return 1;
    }
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    rt::setAppPath(TUNEWELL_BIN_DIR);
    testing_support::registerSylvaneForTests();
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;
    QString reason;
    if (!station_testing::enterPrivateNetwork(&reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    media::testing::setAudioOutput("null");

    Tafm& w = forms::the<Tafm>();
    w.Show();
    runFor(500);        // the size timers settle the window narrow and short
    w.setWidth(18990);  // where the width animation ends
    comctl::KestrelButton& s42 = *w.stations.button(QLatin1String("s42"));
    QTest::mouseMove(w.widget(), s42.widget()->mapTo(w.widget(), s42.widget()->rect().center()));
    grab(w, folder + "/tafm-wide.png");

    testing_support::StreamServer server(station_testing::tamilStreamSetup());
    if (!server.start(&reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    QTest::mouseClick(s42.widget(), Qt::LeftButton, Qt::NoModifier, s42.widget()->rect().center());
    runFor(6000);
    grab(w, folder + "/tafm-playing.png");
    forms::destroyAllWindows();
    return 0;
}
