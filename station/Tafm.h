#pragma once
// The Tamil station window: the reference player window, every switch at the Tamil value.
#include "StationButtons.h"
#include "StationStatus.h"
#include "station_window.h"

class Tafm : public StationWindow {
public:
    Tafm();

    StationStatus status{{sts, stss, cptn, time, player, pstate}, marquee, StationName};
    StationButtons stations;
};
