// Not a test: the processor time the program spends while the About window snows, against the
// wall-clock time, and the frame rate the snow keeps.
//
// The About window takes the Tamil window's icon, which loads that window hidden with its own
// timers (icon animation, LED bars) running. So the program's cost without the snow comes first:
// the Tamil window alone for the given seconds. Then, once the snow falls, the processor time
// over the same time with nothing else running; then the frames, counted from outside the
// window: every frame moves the flakes, so each change of the flake array seen between two looks
// is one frame (the looks come from the loop's own message processing, several per frame).
//
//   snow_cpu_bench [seconds]       (default 10; offscreen unless QT_QPA_PLATFORM says otherwise)
#include "Snow_Module.h"
#include "Tafm.h"
#include "about_window_stage.h"
#include "frmMain.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool flakesMoved() {
    static auto last = SnowFlakes;
    if (std::memcmp(&last, &SnowFlakes, sizeof last) == 0) return false;
    last = SnowFlakes;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    app.setQuitOnLastWindowClosed(false);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    rt::setAppPath(TUNEWELL_BIN_DIR);

    AboutWindowStage stage;
    forms::the<Tafm>();
    const double idleStart = processorSeconds();
    QElapsedTimer idle;
    idle.start();
    QEventLoop waitIdle;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &waitIdle, &QEventLoop::quit);
    waitIdle.exec();
    const double idleElapsed = idle.nsecsElapsed() / 1e9;
    std::printf("Tamil window loaded, no snow, for %.2f s: processor %.1f %% of one core\n", idleElapsed,
                100.0 * (processorSeconds() - idleStart) / idleElapsed);

    auto& about = forms::the<frmMain>();
    about.Show();
    QElapsedTimer wall;

    // Phase 2: count the frames.
    long frames = 0;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!flakesMoved()) return;
        ++frames;
        const double elapsed = wall.nsecsElapsed() / 1e9;
        if (elapsed < seconds) return;
        std::printf("then %ld frames in %.2f s: %.1f a second\n", frames, elapsed, frames / elapsed);
        look.stop();
        about.widget()->close();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });

    // Phase 1: once the snow falls, leave it alone and measure.
    QTimer waitForSnow;
    waitForSnow.setInterval(5);
    QObject::connect(&waitForSnow, &QTimer::timeout, [&] {
        if (!flakesMoved()) return;
        waitForSnow.stop();
        const double processorStart = processorSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [&, processorStart] {
            const double elapsed = wall.nsecsElapsed() / 1e9;
            const double processor = processorSeconds() - processorStart;
            std::printf("snowing for %.2f s: processor %.3f s = %.1f %% of one core\n", elapsed, processor,
                        100.0 * processor / elapsed);
            wall.restart();
            flakesMoved();
            look.start();
        });
    });
    waitForSnow.start();
    return QCoreApplication::exec();
}
