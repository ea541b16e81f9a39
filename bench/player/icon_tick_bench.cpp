// What the window icon's animation costs. Every loaded player window ticks its icon on every
// system tick (64 a second): a shown window draws the frame on the 1000-twip surface, turns it
// into an icon through the image list and sets it as the window's icon; a hidden one only walks
// on, and draws the frame when its icon is read.
//   IconTick/seen:N   one tick of the Tamil window's icntimer: never shown (0), showing (1),
//                     hidden after it showed (2)
//   DrawOnly, IconOfFrameOnly   the two halves of a tick
//   HiddenWindowTenSeconds/animation:N   CPU share of one core used by the loaded, hidden Tamil
//                     window over 10 s of the real system clock, with its icon animation on (1)
//                     or switched off (0)
// Run it under a real X server (xvfb-run -a ./icon_tick_bench) to count what the window system
// does with each icon; offscreen that part costs nothing.
#include "Tafm.h"
#include "com/loader.h"
#include "com/registry.h"
#include "forms/forms.h"
#include "icon_animation/icon_frame.h"
#include "navigation.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The program's own event loop, for a while.
void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The loaded Tamil window, and afterwards none.
struct LoadedTamilWindow {
    Tafm& window = forms::the<Tafm>();
    ~LoadedTamilWindow() {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
};

enum class Seen { Never, Showing, HiddenAfterShown };

void IconTick(benchmark::State& state) {
    forms::ManualClock clock;  // only the benchmark ticks the icon
    LoadedTamilWindow loaded;
    Tafm& w = loaded.window;
    const auto seen = static_cast<Seen>(state.range(0));
    if (seen != Seen::Never) w.Show();
    if (seen == Seen::HiddenAfterShown) w.Hide();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.icntimer.Timer();
        QCoreApplication::processEvents();  // what the event loop does with it before the next tick
    }
    state.counters["icon_px"] = w.Icon().widthPixels();
}
BENCHMARK(IconTick)
    ->ArgName("seen")
    ->Arg(int(Seen::Never))
    ->Arg(int(Seen::Showing))
    ->Arg(int(Seen::HiddenAfterShown))
    ->Unit(benchmark::kMicrosecond);

void DrawOnly(benchmark::State& state) {
    forms::ManualClock clock;
    LoadedTamilWindow loaded;
    Tafm& w = loaded.window;
    for (auto _ : state) DrawIconFrame(w.Picture1, w.IconPos, w.IconRising);
}
BENCHMARK(DrawOnly)->Unit(benchmark::kMicrosecond);

void IconOfFrameOnly(benchmark::State& state) {
    forms::ManualClock clock;
    LoadedTamilWindow loaded;
    Tafm& w = loaded.window;
    DrawIconFrame(w.Picture1, w.IconPos, w.IconRising);
    for (auto _ : state) benchmark::DoNotOptimize(iconOfFrame(w.ImageList1, w.Picture1));
}
BENCHMARK(IconOfFrameOnly)->Unit(benchmark::kMicrosecond);

void HiddenWindowTenSeconds(benchmark::State& state) {
    for (auto _ : state) {
        LoadedTamilWindow loaded;
        loaded.window.icntimer.setEnabled(state.range(0) != 0);
        // Settle first: the start-up size steps and the first paint are not what is measured.
        runEventLoop(1000);
        const int32_t firstPos = loaded.window.IconPos;
        const double cpuBefore = cpuSeconds();
        runEventLoop(10000);
        const double cpu = cpuSeconds() - cpuBefore;
        state.counters["cpu_percent_of_a_core"] = cpu / 10.0 * 100.0;
        state.counters["icon_moved"] = loaded.window.IconPos != firstPos;
    }
}
BENCHMARK(HiddenWindowTenSeconds)->ArgName("animation")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    rt::setAppPath(TUNEWELL_BIN_DIR);
    QTemporaryDir registry;
    com::setRegistryPath(registry.filePath("registry"));
    QString error;
    if (!com::registerServer(QStringLiteral(SYLVANE_LIBRARY_PATH), &error)) {
        std::fprintf(stderr, "cannot register the slider library: %s\n", qPrintable(error));
        return 1;
    }
    // No box may wait for a user: the mixer's "no mixer" message is answered at once. The Tamil
    // window's Load hides the region chooser, which is not part of the measurement.
    rt::setMsgBoxResponder([](const rt::MsgBoxCall&) { return int(rt::MsgBoxOk); });
    navigation::Entries windows;
    windows.hideRegionChooser = [] {};
    navigation::install(windows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::destroyAllWindows();
    return 0;
}
