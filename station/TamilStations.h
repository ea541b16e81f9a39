#pragma once
// The Tamil window's 62 stations, in button-number order, and their buttons' places in the
// station frame, in the window's stacking order (topmost first).
#include "StationEntry.h"

#include <array>

extern const std::array<StationEntry, 62> TamilStations;
extern const std::array<StationButtonPlace, 62> TamilButtonPlaces;
