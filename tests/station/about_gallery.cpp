// Not a test: the About window as the screen shows it (run under Xvfb), 1 s and 20 s after it
// opened: the title and version, the first snow, and the snow piled on the letters and at the
// bottom.
//
//   about_gallery <folder>     writes about-01s.png and about-20s.png
#include "frmMain.h"
#include "navigation_recorder.h"
#include "runtime/msgbox.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void grabWindowArea(const forms::Form& window, const QString& path) {
    const QRect frame = window.widget()->frameGeometry().adjusted(-10, -10, 10, 10);
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    app.setQuitOnLastWindowClosed(false);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    rt::setAppPath(TUNEWELL_BIN_DIR);

    // The About window takes the Tamil window's icon, which loads that window with its slider
    // and its ways to the other windows, and opens the mixer (an in-memory one here); a message
    // box it may show is answered on the terminal.
    testing_support::registerSylvaneForTests();
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;
    rt::setMsgBoxResponder([](const rt::MsgBoxCall& box) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(box.prompt));
        return int(rt::MsgBoxOk);
    });
    auto& about = forms::the<frmMain>();
    about.Show();
    // The shots are taken from inside the snow loop's message processing.
    QTimer::singleShot(1000, [&] { grabWindowArea(about, folder + "/about-01s.png"); });
    QTimer::singleShot(20000, [&] {
        grabWindowArea(about, folder + "/about-20s.png");
        about.widget()->close();
    });
    QTimer::singleShot(21000, [] { QCoreApplication::exit(0); });
    return QCoreApplication::exec();
}
