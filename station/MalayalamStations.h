#pragma once
// The Malayalam window's 16 stations, in button-number order, and their buttons' places in the
// station frame, in the window's stacking order (topmost first).
#include "StationEntry.h"

#include <array>

extern const std::array<StationEntry, 16> MalayalamStations;
extern const std::array<StationButtonPlace, 16> MalayalamButtonPlaces;
