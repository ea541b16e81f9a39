#pragma once
// The Telugu station window: the template with the Telugu skin, a narrower dark station frame,
// no notification-area icon and no Unload handling; its Load leaves the region chooser shown.
#include "StationButtons.h"
#include "StationStatus.h"
#include "station_window.h"

class Afm : public StationWindow {
public:
    Afm();

    StationStatus status{{sts, stss, cptn, time, player, pstate}, marquee, StationName};
    StationButtons stations;
};
