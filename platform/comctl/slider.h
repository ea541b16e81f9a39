#pragma once
// Slider: the common controls' track bar, horizontal or vertical, as the mixer panel uses it for
// its volume sliders (vertical, 0..65535) and its balance sliders (horizontal, -100..100).
//
//   comctl::Slider VolumeControl{&VolFrame, {.left = 0, .top = 510, .width = 510, .height = 2610},
//                                {.orientation = comctl::Slider::Vertical, .min = 0, .max = 65535,
//                                 .smallChange = 1, .largeChange = 200, .value = 32768}};
//   VolumeControl.Scroll = [this] { VolumeControl_Scroll(); };
//
// Min lies at the left end (horizontal) or at the top (vertical). Left and Up move the value
// towards Min, Right and Down towards Max, by SmallChange; Page Up and Page Down (and a click on
// the track) by LargeChange; Home and End to the ends; the thumb can be dragged.
//
// Scroll is raised for every change of the value that the user makes (drag, click on the track,
// keys, wheel), after the new value is in place; a value set by code raises nothing.
//
// Bad values raise error 380 (invalid property value) and change nothing: a Value outside
// Min..Max, a Min above Max or a Max below Min, a negative SmallChange or LargeChange, an
// orientation other than 0 and 1. A new Min or Max that leaves the value outside moves the value
// to that end (without Scroll).
#include "forms/events.h"
#include "forms/windowed_control.h"

#include <cstdint>

class QSlider;

namespace comctl {

class Slider : public forms::WindowedControl {
public:
    enum Orientation { Horizontal = 0, Vertical = 1 };

    // The stored settings; the defaults are the control's own.
    struct Settings {
        int orientation = Horizontal;
        int32_t min = 0;
        int32_t max = 10;
        int32_t smallChange = 1;
        int32_t largeChange = 5;
        int32_t value = 0;
    };

    Slider(forms::Container* container, const forms::Rect& place);
    Slider(forms::Container* container, const forms::Rect& place, const Settings& settings);

    forms::Event Scroll;

    int32_t Value() const { return value_; }
    void setValue(int32_t value);
    int32_t Min() const { return min_; }
    void setMin(int32_t value);
    int32_t Max() const { return max_; }
    void setMax(int32_t value);
    int32_t SmallChange() const { return smallChange_; }
    void setSmallChange(int32_t value);
    int32_t LargeChange() const { return largeChange_; }
    void setLargeChange(int32_t value);
    int Orientation() const { return orientation_; }
    void setOrientation(int value);

private:
    void userChanged(int value);
    void showSettings();

    QSlider* slider_;
    int orientation_ = Horizontal;
    int32_t min_ = 0;
    int32_t max_ = 10;
    int32_t smallChange_ = 1;
    int32_t largeChange_ = 5;
    int32_t value_ = 0;
    bool settingByCode_ = false;
};

}  // namespace comctl
