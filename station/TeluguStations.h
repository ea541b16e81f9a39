#pragma once
// The Telugu window's 12 stations, in button-number order, and their buttons' places in the
// station frame, in the window's stacking order (topmost first).
#include "StationEntry.h"

#include <array>

extern const std::array<StationEntry, 12> TeluguStations;
extern const std::array<StationButtonPlace, 12> TeluguButtonPlaces;
