/*
 * Fills the navigation table with small lambdas that show or hide windows, point the MP3 window's
 * file list at a folder, or fetch the Tafm icon.
 */
#include "window_links.h"

#include "Mainmap.h"
#include "Mp3.h"
#include "Tafm.h"
#include "forms/registry.h"
#include "frmInterfaces.h"
#include "frmMain.h"
#include "navigation.h"

namespace app {

// main calls this once, before forms::runProgram shows the splash.
void installWindowLinks() {
    // Each lambda calls forms::the<...>() only when the entry runs, not while installing.
    navigation::install({
        .showRegionChooser = [] { forms::the<Mainmap>().Show(); },
        .hideRegionChooser = [] { forms::the<Mainmap>().Hide(); },
        .showMp3Window = [] { forms::the<Mp3>().Show(); },
        .moveMp3FileList = [](const QString& folder) { forms::the<Mp3>().file.setPath(folder); },
        .showNetworkMonitor = [] { forms::the<frmInterfaces>().Show(); },
        .showAbout = [] { forms::the<frmMain>().Show(); },
        .tamilWindowIcon = [] { return forms::the<Tafm>().Icon(); },
    });
}

}  // namespace app
