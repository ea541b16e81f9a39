// What one frame of the About window's snow costs: the flakes' step on the window's surface and
// the repaint it asks for, handled as the event loop handles it before the next frame. Run it
// under a real X server (xvfb-run -a ./snow_frame_bench) to count what the window system does
// with each frame; offscreen that part costs less.
//   SnowFrame         one frame, drawn and repainted
//   SnowFrameDrawOnly the flakes' step alone, the repaint left pending
#include "Snow_Module.h"
#include "Tafm.h"
#include "about_window_stage.h"
#include "frmMain.h"
#include "runtime/numeric_locale.h"
#include "runtime/program.h"
#include "snow_rules.h"
#include "surface_snow_field.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

constexpr rt::OleColor White = 0xFFFFFF;

// The About window shown, its snow scattered, and nothing ticking but the benchmark.
struct SnowingAboutWindow {
    forms::ManualClock clock;
    frmMain& about = forms::the<frmMain>();
    std::mt19937 generator{7};
    RandomSource random = [this] { return static_cast<float>(generator() >> 8) / 16777216.0f; };
    RestartFlake restart = [this](int16_t& i) {
        restartFlake(SnowFlakes[i], static_cast<int16_t>(about.ScaleWidth()), random);
    };
    SnowingAboutWindow() {
        about.Show();
        QCoreApplication::processEvents();
    }
    ~SnowingAboutWindow() {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
};

void SnowFrame(benchmark::State& state) {
    SnowingAboutWindow window;
    SurfaceSnowField field(window.about);
    for (auto _ : state) {
        drawSnowFrame(field, SnowFlakes, White, window.random, window.restart);
        field.flush();
        QCoreApplication::processEvents();  // the repaint, as the loop's turn gives it
    }
}
BENCHMARK(SnowFrame)->Unit(benchmark::kMicrosecond);

void SnowFrameDrawOnly(benchmark::State& state) {
    SnowingAboutWindow window;
    SurfaceSnowField field(window.about);
    for (auto _ : state) {
        drawSnowFrame(field, SnowFlakes, White, window.random, window.restart);
        field.flush();
    }
}
BENCHMARK(SnowFrameDrawOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::useDecimalPointNumbers();
    app.setQuitOnLastWindowClosed(false);
    rt::setAppPath(TUNEWELL_BIN_DIR);
    AboutWindowStage stage;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::destroyAllWindows();
    return 0;
}
