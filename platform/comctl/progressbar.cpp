#include "comctl/progressbar.h"

#include "runtime/errors.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace comctl {
namespace {

// The bar shows the value in thousandths of the range, so fractional settings fill smoothly.
constexpr int Resolution = 1000;

void invalidValue() { rt::raise(rt::ErrInvalidPropertyValue); }

// An endless end would leave no share of the range to show.
bool finite(double value) { return std::isfinite(value); }

// Checked before the bar is made, so that refused settings leave no widget behind.
const ProgressBar::Settings& checked(const ProgressBar::Settings& settings) {
    if (settings.orientation != ProgressBar::Horizontal && settings.orientation != ProgressBar::Vertical)
        invalidValue();
    if (!finite(settings.min) || !finite(settings.max) || !(settings.min < settings.max) ||
        !(settings.value >= settings.min && settings.value <= settings.max))
        invalidValue();
    return settings;
}

}  // namespace

ProgressBar::ProgressBar(forms::Container* container, const forms::Rect& place)
    : ProgressBar(container, place, Settings{}) {}

ProgressBar::ProgressBar(forms::Container* container, const forms::Rect& place, const Settings& settings)
    : WindowedControl(container, place), bar_((checked(settings), new QProgressBar())) {
    orientation_ = settings.orientation;
    min_ = settings.min;
    max_ = settings.max;
    value_ = settings.value;
    bar_->setTextVisible(false);
    bar_->setRange(0, Resolution);
    showSettings();
    attachWidget(bar_);
}

void ProgressBar::setValue(double value) {
    if (!(value >= min_ && value <= max_)) invalidValue();  // NaN fails too
    value_ = value;
    showSettings();
}

void ProgressBar::setMin(double value) {
    if (!finite(value) || !(value < max_)) invalidValue();
    min_ = value;
    value_ = std::max(value_, min_);
    showSettings();
}

void ProgressBar::setMax(double value) {
    if (!finite(value) || !(value > min_)) invalidValue();
    max_ = value;
    value_ = std::min(value_, max_);
    showSettings();
}

void ProgressBar::setOrientation(int value) {
    if (value != Horizontal && value != Vertical) invalidValue();
    orientation_ = value;
    showSettings();
}

void ProgressBar::showSettings() {
    bar_->setOrientation(orientation_ == Vertical ? Qt::Vertical : Qt::Horizontal);
    // In halves, so that a range as wide as a double holds does not overflow to no share at all.
    const double share = (value_ / 2 - min_ / 2) / (max_ / 2 - min_ / 2);
    bar_->setValue(static_cast<int>(std::lround(share * Resolution)));
}

}  // namespace comctl
