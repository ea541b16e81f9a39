#pragma once
// The Kannada window's 4 stations and their buttons' places in the station frame, in the
// window's stacking order (topmost first); and the twelve Malayalam buttons its description also
// holds, stored hidden and never shown.
#include "StationEntry.h"

#include <array>

extern const std::array<StationEntry, 4> KannadaStations;
extern const std::array<StationButtonPlace, 4> KannadaButtonPlaces;
// Rows of MalayalamStations, at their Malayalam places, beneath the Kannada buttons.
extern const std::array<StationButtonPlace, 12> KannadaHiddenMalayalamPlaces;
