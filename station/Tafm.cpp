#include "Tafm.h"

namespace {

// The reference: every switch as the template states it.
const PlayerWindowSwitches TafmSwitches{};

}  // namespace

Tafm::Tafm() : StationWindow(TafmSwitches) {}
