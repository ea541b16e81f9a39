#include "comctl/slider.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace comctl {
namespace {

// Tick marks split the range into this many steps, whatever its size (a mark per unit would
// paint a solid bar on the 65535-unit volume sliders).
constexpr int TickSteps = 10;

void invalidValue() { rt::raise(rt::ErrInvalidPropertyValue); }

// The platform's keys, the same in both orientations: Left and Up towards Min, Right and Down
// towards Max, by SmallChange; Page Up towards Min and Page Down towards Max by LargeChange; Home
// and End to the ends. (Qt turns some of them round for horizontal sliders.)
class TrackBar : public QSlider {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        int64_t target = value();
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: target -= singleStep(); break;
        case Qt::Key_Right:
        case Qt::Key_Down: target += singleStep(); break;
        case Qt::Key_PageUp: target -= pageStep(); break;
        case Qt::Key_PageDown: target += pageStep(); break;
        case Qt::Key_Home: target = minimum(); break;
        case Qt::Key_End: target = maximum(); break;
        default: QSlider::keyPressEvent(event); return;
        }
        setValue(static_cast<int>(std::clamp<int64_t>(target, minimum(), maximum())));
        event->accept();
    }
};

// Checked before the track bar is made, so that refused settings leave no widget behind.
const Slider::Settings& checked(const Slider::Settings& settings) {
    if (settings.orientation != Slider::Horizontal && settings.orientation != Slider::Vertical) invalidValue();
    if (settings.min > settings.max || settings.value < settings.min || settings.value > settings.max ||
        settings.smallChange < 0 || settings.largeChange < 0)
        invalidValue();
    return settings;
}

}  // namespace

Slider::Slider(forms::Container* container, const forms::Rect& place) : Slider(container, place, Settings{}) {}

Slider::Slider(forms::Container* container, const forms::Rect& place, const Settings& settings)
    : WindowedControl(container, place), slider_((checked(settings), new TrackBar())) {
    orientation_ = settings.orientation;
    min_ = settings.min;
    max_ = settings.max;
    smallChange_ = settings.smallChange;
    largeChange_ = settings.largeChange;
    value_ = settings.value;
    slider_->setTracking(true);
    QObject::connect(slider_, &QSlider::valueChanged, [this](int value) { userChanged(value); });
    showSettings();
    attachWidget(slider_);
}

void Slider::setValue(int32_t value) {
    if (value < min_ || value > max_) invalidValue();
    value_ = value;
    showSettings();
}

void Slider::setMin(int32_t value) {
    if (value > max_) invalidValue();
    min_ = value;
    value_ = std::max(value_, min_);
    showSettings();
}

void Slider::setMax(int32_t value) {
    if (value < min_) invalidValue();
    max_ = value;
    value_ = std::min(value_, max_);
    showSettings();
}

void Slider::setSmallChange(int32_t value) {
    if (value < 0) invalidValue();
    smallChange_ = value;
    showSettings();
}

void Slider::setLargeChange(int32_t value) {
    if (value < 0) invalidValue();
    largeChange_ = value;
    showSettings();
}

void Slider::setOrientation(int value) {
    if (value != Horizontal && value != Vertical) invalidValue();
    orientation_ = value;
    showSettings();
}

// Every change Qt reports that code did not make is the user's.
void Slider::userChanged(int value) {
    if (settingByCode_ || value == value_) return;
    value_ = value;
    forms::dispatchHandler(form(), Scroll);
}

void Slider::showSettings() {
    settingByCode_ = true;
    const QSignalBlocker quiet(slider_);
    slider_->setOrientation(orientation_ == Vertical ? Qt::Vertical : Qt::Horizontal);
    // Min at the top: Qt puts a vertical slider's minimum at the bottom unless inverted; the
    // wheel is inverted with it so that turning it up moves the thumb up.
    slider_->setInvertedAppearance(orientation_ == Vertical);
    slider_->setInvertedControls(orientation_ == Vertical);
    slider_->setRange(min_, max_);
    slider_->setSingleStep(smallChange_);
    slider_->setPageStep(largeChange_);
    slider_->setTickPosition(orientation_ == Vertical ? QSlider::TicksRight : QSlider::TicksBelow);
    const int64_t span = static_cast<int64_t>(max_) - min_;
    slider_->setTickInterval(static_cast<int>(std::max<int64_t>(1, span / TickSteps)));
    slider_->setValue(value_);
    settingByCode_ = false;
}

}  // namespace comctl
