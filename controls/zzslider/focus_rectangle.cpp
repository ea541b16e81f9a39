/*
 * Keeps the shown outline as an optional rectangle in track pixels; DrawFocusRect and Erase set or
 * clear it and ask for a repaint of the control's area, and paint draws it inverted.
 */
#include "zzslider/focus_rectangle.h"

#include <QPainter>

FocusRectangle::FocusRectangle(forms::Container* track) : LightweightControl(track, {0, 0, 0, 0}) { setEnabled(false); }

void FocusRectangle::Cover(double widthTwips, double heightTwips) {
    Move(0, 0, std::max(0.0, widthTwips), std::max(0.0, heightTwips));
}

void FocusRectangle::DrawFocusRect(int left, int top, int right, int bottom) {
    // Right and bottom are exclusive, so (0, 0, 10, 5) becomes corners (0, 0) and (9, 4), a 10 x 5
    // rectangle.
    const QRect rect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (rect_ == rect) return;  // already shown: drawing it again would change nothing
    rect_ = rect;
    repaintArea(pixelRect());
}

void FocusRectangle::Erase() {
    rect_.reset();
    repaintArea(pixelRect());
}

void FocusRectangle::paint(QPainter& painter) const {
    if (!rect_ || rect_->width() <= 0 || rect_->height() <= 0) return;
    // Every other pixel of the outline, inverted, as a focus rectangle looks on any background.
    const QRect r = rect_->translated(pixelRect().topLeft());
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::NoPen);
    const auto dot = [&](int x, int y) {
        // Only pixels with an even x + y are inverted, which gives the dotted pattern.
        if ((x + y) % 2 == 0) painter.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        // A single-row rectangle skips its bottom edge, so no pixel is inverted twice and turned
        // back.
        if (r.bottom() != r.top()) dot(x, r.bottom());
    }
    // Starts below the top row and stops above the bottom row, so the corners are not inverted a
    // second time.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left()) dot(r.right(), y);
    }
}
