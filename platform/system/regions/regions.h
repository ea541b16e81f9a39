#pragma once
// Window regions: the shape of a window or control, outside which it is neither drawn nor
// clickable. Coordinates are pixels from the window's (client area's) top-left corner.
#include "runtime/handles.h"

#include <QRegion>
#include <cstdint>

namespace sys {

using HRGN = uint32_t;

#pragma pack(push, 1)
struct POINTAPI {
    int32_t x;
    int32_t y;
};
#pragma pack(pop)

constexpr int32_t ALTERNATE = 1;  // even-odd filling
constexpr int32_t WINDING = 2;    // nonzero winding

// A polygon of `count` (at least 3) points, closed from the last to the first. 0 on bad input.
HRGN CreatePolygonRgn(const POINTAPI* points, int32_t count, int32_t fillMode);

// The rectangle from (x1, y1) to (x2, y2), right and bottom edges excluded, with corners rounded
// by an ellipse `width` × `height` (cut to the rectangle's size).
HRGN CreateRoundRectRgn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t height);

// Gives the region to the window, which owns it from then on (the handle is no longer valid);
// region 0 takes the window's region away. `redraw` non-zero repaints at once. 1 on success;
// 0 for an unknown window or region, and the caller keeps its region then.
int32_t SetWindowRgn(rt::Hwnd window, HRGN region, int32_t redraw);

// The region a handle stands for (empty for an unknown handle).
QRegion regionOf(HRGN region);

}  // namespace sys
