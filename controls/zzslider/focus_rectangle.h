#pragma once
// The slider's focus rectangle: a dotted outline that inverts what lies beneath it, drawn above
// the fill. It is a lightweight control of its own so that it stays on top of the fill while the
// fill moves; it is disabled, so the mouse and the tooltips pass through to what lies beneath.
#include "forms/lightweight_control.h"

#include <QRect>
#include <optional>

class FocusRectangle : public forms::LightweightControl {
public:
    // Covers `track`'s client area (Cover() again after the track is resized).
    explicit FocusRectangle(forms::Container* track);

    void Cover(double widthTwips, double heightTwips);
    // Shows the outline of the rectangle from (left, top) to (right, bottom), right and bottom
    // excluded, in pixels of the track's client area.
    void DrawFocusRect(int left, int top, int right, int bottom);
    void Erase();
    // The rectangle shown (right and bottom excluded), if any.
    std::optional<QRect> shownRect() const { return rect_; }

    void paint(QPainter& painter) const override;

private:
    std::optional<QRect> rect_;
};
