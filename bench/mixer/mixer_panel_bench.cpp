// What the mixer panel's LED step costs. Every loaded player window runs it on every system tick
// (64 a second), shown or hidden, and it assigns the visibility and the value of seven LED bars
// each time. Measured on the in-memory mixer device, which every line of the panel has:
//   - one tick of a shown window's panel: the LED step alone, and with the repaint on screen
//     that follows it in the event loop; one tick of a hidden (loaded, never shown) window;
//   - five loaded windows' LED timers on the real system clock for 10 s: the process's CPU time.
#include "MixerPanel.h"
#include "forms/forms.h"
#include "system/mixer/mixer_testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

template <int N>
class PanelWindow : public forms::Form {
public:
    forms::Frame f1{this, {.left = 0, .top = 4440, .width = 6015, .height = 3375}, QStringLiteral("Frame1")};
    forms::Timer ctrlled{this, 1, false};
    MixerPanel mixer{f1, ctrlled};

    PanelWindow() {
        setClientSize(6015, 7815);
        Load = [this] {
            mixer.InitMixerPanel();
            ctrlled.setEnabled(true);
            mixer.RefreshPercentBoxes();
        };
    }
};

// The levels move so that every bar draws something new: a panel whose bars stand still costs
// the same, since every assignment redraws.
void moveLevels(MixerPanel& panel, int step) {
    for (int line : mixer_panel::LedLines)
        panel.txtvolumecontrol(line).setText(QString::number((step * 977 + line * 4099) % 65536));
}

void tickOnce(benchmark::State& state, bool shown, bool repaint = true) {
    forms::ManualClock clock;
    sys::testing::MemoryMixer card;
    auto& window = forms::the<PanelWindow<0>>();
    if (shown) window.Show();
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        moveLevels(window.mixer, ++step);
        state.ResumeTiming();
        clock.advanceTicks(1);                                // the LED step
        if (shown && repaint) QApplication::processEvents();  // and the bars' repaint on screen
    }
    forms::destroyAllWindows();
    QApplication::processEvents();
}

void ShownPanelTick(benchmark::State& state) { tickOnce(state, true); }
void HiddenPanelTick(benchmark::State& state) { tickOnce(state, false); }
BENCHMARK(ShownPanelTick)->Unit(benchmark::kMicrosecond);
void ShownPanelTickWithoutRepaint(benchmark::State& state) { tickOnce(state, true, false); }
BENCHMARK(ShownPanelTickWithoutRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(HiddenPanelTick)->Unit(benchmark::kMicrosecond);

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Five loaded windows on the system clock for 10 s; the first argument: how many of them are
// on screen; the second: 1 when their LED timers run the LED step, 2 when the timers tick with
// an empty handler (the system clock's own share), 0 when they are off.
void FiveWindowsTenSeconds(benchmark::State& state) {
    const int shown = int(state.range(0));
    const int timers = int(state.range(1));
    sys::testing::MemoryMixer card;
    forms::Form* windows[] = {&forms::the<PanelWindow<1>>(), &forms::the<PanelWindow<2>>(),
                              &forms::the<PanelWindow<3>>(), &forms::the<PanelWindow<4>>(),
                              &forms::the<PanelWindow<5>>()};
    for (int i = 0; i < shown; ++i) windows[i]->Show();
    forms::Timer* ledTimers[] = {&forms::the<PanelWindow<1>>().ctrlled, &forms::the<PanelWindow<2>>().ctrlled,
                                 &forms::the<PanelWindow<3>>().ctrlled, &forms::the<PanelWindow<4>>().ctrlled,
                                 &forms::the<PanelWindow<5>>().ctrlled};
    for (forms::Timer* timer : ledTimers) {
        if (timers == 0) timer->setEnabled(false);
        if (timers == 2) timer->Timer = [] {};
    }
    QApplication::processEvents();
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = processCpuSeconds() - cpuBefore;
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        state.counters["cpu_s"] = cpu;
        state.counters["cpu_percent_of_a_core"] = 100 * cpu / (double(wall.nsecsElapsed()) / 1e9);
    }
    forms::destroyAllWindows();
    QApplication::processEvents();
}
BENCHMARK(FiveWindowsTenSeconds)
    ->Args({0, 0})
    ->Args({0, 2})
    ->Args({0, 1})
    ->Args({5, 2})
    ->Args({5, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::destroyAllWindows();
    return 0;
}
