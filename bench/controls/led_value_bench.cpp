// What one LedProgress Value assignment costs on the mixer panel's vertical bar (255 x 2415
// twips, 17 x 161 pixels): the panel assigns seven of them on every system tick in each of up
// to five windows, so one must stay well under a millisecond.
#include "ledprogress/LedProgress.h"

#include "forms/forms.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

class MixerStrip : public forms::Form {
public:
    LedProgress Led1{this, {.left = 120, .top = 120, .width = 2415, .height = 255}};
    MixerStrip() {
        setBorderStyle(forms::BorderNone);
        setClientSize(3000, 3000);
        Led1.load(com::PropertyBag{{"Orientation", int32_t(1)}, {"ZoneYellow", int16_t(60)}});
        Led1.setOrientation(1);  // the stored shape is vertical: 255 x 2415
    }
};

// The assignment and the drawing into the bar's image.
void ValueAssignment(benchmark::State& state) {
    auto& strip = forms::the<MixerStrip>();
    strip.Show();
    int16_t level = 0;
    for (auto _ : state) {
        strip.Led1.setValue(level);
        level = static_cast<int16_t>((level + 7) % 101);
    }
    state.counters["width_px"] = strip.Led1.image().width();
    state.counters["height_px"] = strip.Led1.image().height();
}
BENCHMARK(ValueAssignment)->Unit(benchmark::kMicrosecond);

// The same, with the bar's widget repainted from the image before the next assignment.
void ValueAssignmentWithRepaint(benchmark::State& state) {
    auto& strip = forms::the<MixerStrip>();
    strip.Show();
    int16_t level = 0;
    for (auto _ : state) {
        strip.Led1.setValue(level);
        strip.Led1.widget()->repaint();
        level = static_cast<int16_t>((level + 7) % 101);
    }
}
BENCHMARK(ValueAssignmentWithRepaint)->Unit(benchmark::kMicrosecond);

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
