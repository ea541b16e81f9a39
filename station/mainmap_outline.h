#pragma once
// The outline of the land of the four regions on the chooser's map: 94 points, in pixels from
// the window's top-left corner, down the west coast, round the southern tip and up the east
// coast; the closing edge runs along the top.
#include "system/regions/regions.h"

#include <array>

extern const std::array<sys::POINTAPI, 94> MainmapOutline;
