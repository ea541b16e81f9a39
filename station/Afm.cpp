/*
 * Builds the Telugu station window: the template set up by AfmSwitches, with one button per place
 * made from the Telugu station table.
 */
#include "Afm.h"

#include "TeluguStations.h"

namespace {

// Switches not named here keep the values the template states for them.
const PlayerWindowSwitches AfmSwitches{
    .storedIcon = false,
    .skin = Skin::Telugu,
    .stationFrameWidth = 3975,
    .stationFrameBackColor = 0x404040,
    .hasMa = false,
    .fm = {{360, 1200, 1215, 615}, true},
    .label9 = {{360, 480, 1215, 615}, false},
    .loadHidesRegionChooser = false,
    .fullWidth = 17115,
    .trayMenu = TrayMenu::None,
    .unloadEndsProgram = false,
    .donate = DonateAction::PageAtOnce,
    .label9Action = Label9Action::StopAndHideThenShowMp3,
};

}  // namespace

Afm::Afm()
    : StationWindow(AfmSwitches),
      stations({file, player, sts, stss, Timer1}, TeluguStations, TeluguButtonPlaces, StationName) {}
