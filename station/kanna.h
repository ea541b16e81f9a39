#pragma once
// The Kannada station window: the template in the Telugu look (its keys where its own hot spots
// lie, at the Tamil places) and a narrow, short, dark station frame without a caption; no
// notification-area icon and no Unload handling. Its Load starts by taking the Tamil window's
// icon, which shows until its own icon animation's first tick.
#include "StationButtons.h"
#include "StationStatus.h"
#include "station_window.h"

class kanna : public StationWindow {
public:
    kanna();

    StationStatus status{{sts, stss, cptn, time, player, pstate}, marquee, StationName};
    StationButtons stations;
    // Copies of twelve Malayalam buttons that the window description keeps, hidden for good.
    StationButtons hiddenMalayalamCopies;
};
