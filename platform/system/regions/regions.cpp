/*
 * Keeps regions in one process-wide table keyed by handle numbers. The Create functions build a
 * QRegion and store it under a fresh handle, SetWindowRgn takes it out of the table into a
 * widget's mask, and regionOf reads one without removing it.
 */
#include "system/regions/regions.h"

#include <QHash>
#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace sys {
namespace {

struct RegionTable {
    QHash<HRGN, QRegion> regions;
    HRGN next = 0x00400000;
};

RegionTable& table() {
    static RegionTable t;
    return t;
}

HRGN store(const QRegion& region) {
    RegionTable& t = table();
    // Handles step by 4 from 0x00400004 to 0xFFFFFFF0, then restart at 0x00400000, skipping live
    // ones, so a handle is never 0.
    do t.next = t.next == 0xFFFFFFF0u ? 0x00400000 : t.next + 4;
    while (t.regions.contains(t.next));
    t.regions.insert(t.next, region);
    return t.next;
}

// The pixels of `box` whose centres lie in its inscribed ellipse, row by row. (Qt's own
// ellipse regions are coarse polygons that reach outside the true curve.)
QRegion ellipseIn(const QRect& box) {
    QRegion region;
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    for (int row = 0; row < box.height(); ++row) {
        // dy is the row centre's offset from the middle in half-heights. For a 10×10 box, row 0
        // gives dy -0.9, halfWidth about 2.18, and columns 3 to 6.
        const double dy = (row + 0.5 - b) / b;
        const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const int first = int(std::ceil(a - halfWidth - 0.5));  // first column whose centre is inside
        const int last = int(std::floor(a + halfWidth - 0.5));
        if (first <= last) region += QRect(box.left() + first, box.top() + row, last - first + 1, 1);
    }
    return region;
}

}  // namespace

HRGN CreatePolygonRgn(const POINTAPI* points, int32_t count, int32_t fillMode) {
    if (!points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) return 0;
    QPolygon polygon;
    polygon.reserve(count);
    for (int32_t i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
    return store(QRegion(polygon, fillMode == ALTERNATE ? Qt::OddEvenFill : Qt::WindingFill));
}

HRGN CreateRoundRectRgn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t height) {
    // Corners are put in order and the far edges excluded: (10,10)-(0,0) gives a 10×10 box at the
    // origin.
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (box.isEmpty()) return store(QRegion());
    const int w = std::clamp(width, 0, box.width());
    const int h = std::clamp(height, 0, box.height());
    // A corner ellipse under two pixels on either axis gives the plain rectangle.
    if (w < 2 || h < 2) return store(QRegion(box));
    // Two bands that stop where the corners start, and an ellipse in each corner.
    QRegion region(box.adjusted(0, h / 2, 0, -(h / 2)));
    region += QRegion(box.adjusted(w / 2, 0, -(w / 2), 0));
    const QSize corner(w, h);
    region += ellipseIn(QRect(box.topLeft(), corner));
    region += ellipseIn(QRect(QPoint(box.right() - w + 1, box.top()), corner));
    region += ellipseIn(QRect(QPoint(box.left(), box.bottom() - h + 1), corner));
    region += ellipseIn(QRect(QPoint(box.right() - w + 1, box.bottom() - h + 1), corner));
    return store(region);
}

int32_t SetWindowRgn(rt::Hwnd window, HRGN region, int32_t redraw) {
    QWidget* widget = rt::widgetOf(window);
    // An unknown non-zero handle fails before anything changes, so the caller's region stays
    // stored.
    if (!widget || (region != 0 && !table().regions.contains(region))) return 0;
    // On success the region leaves the table, so regionOf returns empty for its handle afterwards.
    if (region == 0)
        widget->clearMask();
    else
        widget->setMask(table().regions.take(region));
    if (redraw) widget->update();
    return 1;
}

QRegion regionOf(HRGN region) { return table().regions.value(region); }

}  // namespace sys
