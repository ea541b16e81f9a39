#pragma once
// ProgressBar: the common controls' progress bar, horizontal or vertical (filling from the
// bottom). The mixer panel's "VU Meter" holds two that nothing ever updates.
//
//   comctl::ProgressBar ProgressBar1{&Frame1, {.left = 120, .top = 240, .width = 255, .height = 2655},
//                                    {.orientation = comctl::ProgressBar::Vertical}};
//
// Bad values raise error 380 (invalid property value) and change nothing: a Value outside
// Min..Max (NaN included), a Min not below Max or a Max not above Min, an endless Min or Max, an
// orientation other than 0 and 1. A new Min or Max that leaves the value outside moves the value to that end.
#include "forms/windowed_control.h"

class QProgressBar;

namespace comctl {

class ProgressBar : public forms::WindowedControl {
public:
    enum Orientation { Horizontal = 0, Vertical = 1 };

    struct Settings {
        int orientation = Horizontal;
        double min = 0;
        double max = 100;
        double value = 0;
    };

    ProgressBar(forms::Container* container, const forms::Rect& place);
    ProgressBar(forms::Container* container, const forms::Rect& place, const Settings& settings);

    double Value() const { return value_; }
    void setValue(double value);
    double Min() const { return min_; }
    void setMin(double value);
    double Max() const { return max_; }
    void setMax(double value);
    int Orientation() const { return orientation_; }
    void setOrientation(int value);

private:
    void showSettings();

    QProgressBar* bar_;
    int orientation_ = Horizontal;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

}  // namespace comctl
