#pragma once
// The Malayalam station window: the template with a narrow, short station frame; its Load
// leaves the region chooser shown and takes the Tamil window's icon instead of animating its own.
#include "StationButtons.h"
#include "StationStatus.h"
#include "station_window.h"

class Malfm : public StationWindow {
public:
    Malfm();

    StationStatus status{{sts, stss, cptn, time, player, pstate}, marquee, StationName};
    StationButtons stations;
};
