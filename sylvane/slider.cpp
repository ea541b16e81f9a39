#include "slider.h"

#include "runtime/numbers.h"
#include "slider_surface.h"

#include <algorithm>

namespace sylvane {
namespace {

// The size of a new control before its host sizes it: 200 x 20 pixels.
constexpr int InitialWidth = 200;

ColourChannels channelsOf(rt::OleColor colour) {
    return {static_cast<float>(colour & 0xFF), static_cast<float>((colour >> 8) & 0xFF),
            static_cast<float>((colour >> 16) & 0xFF)};
}

}  // namespace

Slider::Slider(QWidget* parent) : skin_(SliderSkin::load()) {
    surfaceWidget_ = new SliderSurface(*this, parent);
    surfaceWidget_->resize(InitialWidth, Thickness);
    // Initialize: the creation defaults, then the first drawing.
    const SliderDesignValues defaults;
    position_.Value = defaults.Value;
    position_.Max = defaults.Max;
    position_.Min = defaults.Min;
    position_.Snap = defaults.Snap;
    position_.Style = defaults.Style;
    enabled_ = defaults.Enabled;
    backColor_ = defaults.BackColor;
    foreColor_ = defaults.ForeColor;
    fore_ = channelsOf(foreColor_);
    foreColor2_ = defaults.ForeColor2;
    fore2_ = channelsOf(foreColor2_);
    redraw();
}

Slider::~Slider() { delete surfaceWidget_.data(); }

int Slider::widthPixels() const { return surfaceWidget_ ? surfaceWidget_->width() : 0; }
int Slider::heightPixels() const { return surfaceWidget_ ? surfaceWidget_->height() : 0; }

void Slider::setStyle(int32_t New_Style) {
    position_.Style = New_Style;
    if (New_Style == Horizontal)
        resizeTo(heightPixels(), heightPixels());
    else
        resizeTo(widthPixels(), widthPixels());
    Resize();
}

void Slider::setBackColor(rt::OleColor New_BackColor) {
    backColor_ = New_BackColor;
    skin_.recolourEmpty(backColor_);
    afterChange();
}

void Slider::setForeColor(rt::OleColor New_ForeColor) {
    foreColor_ = New_ForeColor;
    fore_ = channelsOf(foreColor_);
    afterChange();
}

void Slider::setForeColor2(rt::OleColor New_ForeColor2) {
    foreColor2_ = New_ForeColor2;
    fore2_ = channelsOf(foreColor2_);
    afterChange();
}

void Slider::setValue(int32_t New_Value) {
    position_.Value = New_Value;
    clampValue();
    afterChange();
}

// A range that would be empty or inverted is repaired by moving the end being set.
void Slider::setMax(int32_t New_Max) {
    position_.Max = New_Max <= position_.Min ? position_.Min + 1 : New_Max;
    if (position_.Value > position_.Max) position_.Value = position_.Max;
    afterChange();
}

void Slider::setMin(int32_t New_Min) {
    position_.Min = New_Min >= position_.Max ? position_.Max - 1 : New_Min;
    if (position_.Value < position_.Min) position_.Value = position_.Min;
    afterChange();
}

// Keys move the value whatever Enabled says; every key, moving or not, raises Change.
void Slider::KeyDown(int16_t KeyCode, int16_t) {
    int64_t value = position_.Value;
    if (KeyCode == 37)
        --value;
    else if (KeyCode == 39)
        ++value;
    // In 64 bits, so that a step past the 32-bit range stays at the end of the range.
    position_.Value = static_cast<int32_t>(std::clamp<int64_t>(value, position_.Min, position_.Max));
    afterChange();
}

void Slider::MouseMove(int16_t Button, int16_t, float X, float Y) {
    if (Button != 1 || !enabled_) return;
    const bool isVertical = position_.Style == vertical;
    const double length = (isVertical ? heightPixels() : widthPixels()) * double(rt::TwipsPerPixel);
    const DragStep step = pointerToValue(position_.Style, isVertical ? Y : X, length, position_.Min, position_.Max);
    position_.DragPos = step.dragPos;
    position_.IsDragging = true;
    position_.Value = static_cast<int32_t>(std::clamp<int64_t>(step.value, position_.Min, position_.Max));
    redraw();
    raiseChange();
}

void Slider::MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    if (events_) events_->MouseUp(Button, Shift, X, Y);
}

void Slider::Click() {
    if (events_) events_->Click();
}

// Keeps the control at least as long as both caps and two handles, and exactly as thick as the
// caps. A size set here runs this handling again from the window's resize, which then finds it
// in order.
void Slider::Resize() {
    if (layoutHeld_) {
        redraw();
        return;
    }
    if (position_.Style == vertical) {
        if (heightPixels() < MinimumLength) resizeTo(widthPixels(), MinimumLength);
        resizeTo(Thickness, heightPixels());
    } else {
        if (widthPixels() < MinimumLength) resizeTo(MinimumLength, heightPixels());
        resizeTo(widthPixels(), Thickness);
    }
    position_.IsDragging = false;
    redraw();
}

void Slider::resizeTo(int width, int height) {
    if (surfaceWidget_ && surfaceWidget_->size() != QSize(width, height)) surfaceWidget_->resize(width, height);
}

void Slider::ReadProperties(const SliderDesignValues& stored) {
    // The setters clamp the value against the range they find. A stored range that holds together
    // is put in place first, so that a value stored outside the start-up range reads back as it
    // was stored; each setter still runs with all its effects.
    if (stored.Min < stored.Max) {
        position_.Min = stored.Min;
        position_.Max = stored.Max;
    }
    setValue(stored.Value);
    setMax(stored.Max);
    setMin(stored.Min);
    setBackColor(stored.BackColor);
    setForeColor(stored.ForeColor);
    setForeColor2(stored.ForeColor2);
    setEnabled(stored.Enabled);
    setSnap(stored.Snap);
    setStyle(stored.Style);
    position_.IsDragging = false;
    redraw();
}

SliderDesignValues Slider::designValues() const {
    return {Value(), Max(), Min(), BackColor(), ForeColor(), ForeColor2(), Enabled(), Snap(), Style()};
}

void Slider::clampValue() {
    if (position_.Value < position_.Min) position_.Value = position_.Min;
    if (position_.Value > position_.Max) position_.Value = position_.Max;
}

void Slider::afterChange() {
    position_.IsDragging = false;
    redraw();
    raiseChange();
}

void Slider::raiseChange() {
    if (events_) events_->Change();
}

}  // namespace sylvane
