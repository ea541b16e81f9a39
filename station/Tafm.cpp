#include "Tafm.h"

#include "TamilStations.h"

namespace {

// The reference: every switch as the template states it.
const PlayerWindowSwitches TafmSwitches{};

}  // namespace

Tafm::Tafm()
    : StationWindow(TafmSwitches),
      stations({file, player, sts, stss, Timer1}, TamilStations, TamilButtonPlaces, StationName) {}
