/*
 * Builds the Malayalam station window from the template with MalfmSwitches and its sixteen
 * stations, then removes hover handling from the one button the pointer cannot reach.
 */
#include "Malfm.h"

#include "MalayalamStations.h"

using namespace Qt::StringLiterals;

namespace {

// Switches not named keep the template's values.
const PlayerWindowSwitches MalfmSwitches{
    .storedIcon = false,
    .stationFrameWidth = 3975,
    .stationFrameStoredHeight = 4815,
    .hasMa = false,
    .fm = {{480, 1200, 1215, 615}, true},
    .loadHidesRegionChooser = false,
    .iconAtLoad = IconAtLoad::CopyTamilInsteadOfAnimation,
    .loadStartsIconAnimation = false,
    .fullWidth = 17085,
    .tallListHeight = 4815,
    .trayMenu = TrayMenu::LeftOrRightButtonDown,
    .donate = DonateAction::PageAtOnce,
};

}  // namespace

Malfm::Malfm()
    : StationWindow(MalfmSwitches),
      stations({file, player, sts, stss, Timer1}, MalayalamStations, MalayalamButtonPlaces, StationName) {
    // s27 lies beneath s9 and the pointer never reaches it: it has no hover handling.
    comctl::KestrelButton* s27 = stations.button("s27"_L1);
    // button() returns nullptr for an unknown name, so s27 must stay in MalayalamButtonPlaces.
    s27->MouseOver = {};
    s27->MouseLeave = {};
}
