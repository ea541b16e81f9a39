#pragma once
// One station button of a station window, and where the window description puts it.
//
// The stream addresses are kept exactly as stored, blanks and all: a leading or trailing blank
// and a port written twice are part of some rows, and the player is handed them unchanged.
//
// The hosts are placeholders under the reserved domain ".invalid" (one per station), so that no
// address can ever reach a server by mistake; a station plays once its row names a real server.
#include <QLatin1String>

struct StationEntry {
    QLatin1String ButtonName;     // the button's name on the window; its case is part of it
    QLatin1String ButtonCaption;  // the text on the button
    QLatin1String DisplayName;    // what a click puts into StationName, trailing blanks kept
    QLatin1String StreamUrl;      // what a click hands to the player
    bool StartsMuted = false;     // the click also mutes the player and starts the mute timer
};

// A station button's place in the station frame (twips; every button is 615 high) and the
// stored settings in which buttons differ. A window lists its buttons in its stacking order,
// topmost first: where two overlap, the earlier one lies above and takes the mouse.
struct StationButtonPlace {
    QLatin1String ButtonName;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    double FontSize = 8.25;  // Times New Roman, bold
    int Align = 1;           // the button library's own "align" setting, kept as stored
};

constexpr int StationButtonHeight = 615;
