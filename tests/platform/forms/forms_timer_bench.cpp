// Benchmark (not a test): the cost of a window with eight 1 ms timers, as a player window runs
// them (marquee, size steps, LED refresh...). Each tick moves or recaptions a label, as those
// handlers do ("--count-only": the handlers only count, to see the timers' own cost). The
// window runs one second before the measurement starts, so the first paint's font loading is
// not counted. Prints the ticks each timer saw and the CPU time used, as a share of one core.
//   QT_QPA_PLATFORM=offscreen ./forms_timer_bench [seconds] [--count-only]
#include "forms/forms.h"
#include "runtime/numeric_locale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <cstdio>
#include <sys/resource.h>

namespace {

bool countOnly = false;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class Busy : public forms::Form {
public:
    forms::Label title{this, {.left = 1920, .top = 840}};
    forms::Label status{this, {.left = 1920, .top = 1440, .width = 3000, .height = 300}};
    std::array<std::unique_ptr<forms::Timer>, 8> timers;
    std::array<int, 8> ticks{};

    Busy() {
        setClientSize(12000, 4500);
        title.setAutoSize(true);
        title.setCaption("Playing  Hi Fm");
        for (int i = 0; i < 8; ++i) {
            timers[i] = std::make_unique<forms::Timer>(this, 1, true);
            timers[i]->Timer = [this, i] {
                ++ticks[i];
                if (countOnly) return;
                if (i == 0)
                    title.setLeft(title.Left() >= 10320 ? 1920 : title.Left() + 10);
                else
                    status.setCaption(QString::number(ticks[i] % 100));
            };
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    countOnly = argc > 2 && QByteArray(argv[2]) == "--count-only";
    double cpuAtStart = 0;
    QElapsedTimer wall;
    std::array<int, 8> ticksAtStart{};
    std::array<int, 8> ticks{};
    forms::runProgram([&] {
        auto& window = forms::the<Busy>();
        window.Show();
        QTimer::singleShot(1000, [&] {
            cpuAtStart = cpuSeconds();
            wall.start();
            ticksAtStart = window.ticks;
            QTimer::singleShot(seconds * 1000, [&] {
                for (int i = 0; i < 8; ++i) ticks[i] = window.ticks[i] - ticksAtStart[i];
                forms::Unload(window);
            });
        });
    });
    const double cpu = cpuSeconds() - cpuAtStart;
    const double elapsed = wall.elapsed() / 1000.0;
    int least = ticks[0], most = ticks[0];
    for (int n : ticks) least = std::min(least, n), most = std::max(most, n);
    std::printf("wall %.2f s, cpu %.3f s: %.2f %% of one core; ticks per timer %d..%d (%.1f per second)\n", elapsed,
                cpu, 100.0 * cpu / elapsed, least, most, least / elapsed);
    return 0;
}
