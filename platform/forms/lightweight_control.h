#pragma once
// The base of the lightweight controls (Label, Image): painted and hit-tested by their
// container, with the mouse events the container routes to them.
#include "forms/control.h"
#include "forms/events.h"

class QPainter;

namespace forms {

class LightweightControl : public Control {
public:
    Event Click;
    MouseEvent MouseDown;  // X, Y relative to the control, in its container's unit
    MouseEvent MouseMove;
    MouseEvent MouseUp;

    // Paints the control at its place (pixels of the container's client area).
    virtual void paint(QPainter& painter) const = 0;

protected:
    LightweightControl(Container* container, const Rect& place);
    void placeChanged(const QRect& oldPixels, bool sizeChanged) override;
    void lookChanged() override;
    void visibilityChanged() override;
    void enabledChanged() override;
};

}  // namespace forms
