#include "kanna.h"

#include "KannadaStations.h"
#include "MalayalamStations.h"

using namespace Qt::StringLiterals;

namespace {

const PlayerWindowSwitches kannaSwitches{
    .storedIcon = false,
    .skin = Skin::Kannada,
    .stationFrameCaption = {},
    .stationFrameWidth = 3975,
    .stationFrameStoredHeight = 4815,
    .stationFrameBackColor = 0x404040,
    .hasMa = false,
    .fm = {{480, 1200, 1215, 615}, true},
    .loadHidesRegionChooser = false,
    .iconAtLoad = IconAtLoad::CopyTamilFirst,
    .fullWidth = 17085,
    .tallListHeight = 4815,
    .trayMenu = TrayMenu::None,
    .unloadEndsProgram = false,
    .donate = DonateAction::PageAtOnce,
};

}  // namespace

// The hidden copies are made after the window's own buttons, so they lie beneath them; they bind
// Timer1 as the own buttons do, to the same muting rule, and no row of this window starts it.
kanna::kanna()
    : StationWindow(kannaSwitches),
      stations({file, player, sts, stss, Timer1}, KannadaStations, KannadaButtonPlaces, StationName),
      hiddenMalayalamCopies({file, player, sts, stss, Timer1}, MalayalamStations, KannadaHiddenMalayalamPlaces,
                            StationName) {
    for (const StationButtonPlace& place : KannadaHiddenMalayalamPlaces)
        hiddenMalayalamCopies.button(place.ButtonName)->setVisible(false);
    // s27 lies beneath s9 and the pointer never reaches it: it has no hover handling.
    comctl::KestrelButton* s27 = stations.button("s27"_L1);
    s27->MouseOver = {};
    s27->MouseLeave = {};
}
