#pragma once
// The Tamil station window: the reference player window, every switch at the Tamil value.
#include "station_window.h"

class Tafm : public StationWindow {
public:
    Tafm();
};
