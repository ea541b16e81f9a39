#pragma once
// The ways from one subsystem's window to another's. A window of station/, mp3/ or netmon/ never
// includes another subsystem's header: it calls these entries, which app/ fills in at start-up
// with the real windows (their single instances) and tests fill with recorders. An entry that
// nobody filled raises a run-time error, so a missing wiring shows at once.
#include "forms/picture.h"

#include <QString>
#include <functional>

namespace navigation {

struct Entries {
    // The region chooser `Mainmap`: show it (modeless), or hide it (loading it first if needed).
    std::function<void()> showRegionChooser;
    std::function<void()> hideRegionChooser;
    // The MP3 window `Mp3`, shown modeless (loaded first if needed).
    std::function<void()> showMp3Window;
    // The MP3 window's file list moved to a folder (the folder chooser's OK; loads it hidden).
    std::function<void(const QString& folder)> moveMp3FileList;
    // The network monitor `frmInterfaces` and the About window `frmMain`, shown modeless.
    std::function<void()> showNetworkMonitor;
    std::function<void()> showAbout;
    // The Tamil window's icon: reading it loads `Tafm` hidden when it is not loaded yet.
    std::function<forms::Picture()> tamilWindowIcon;
};

// Replaces every entry (app/ once at start-up; tests per case). Returns the previous set.
Entries install(Entries entries);
const Entries& entries();

void showRegionChooser();
void hideRegionChooser();
void showMp3Window();
void moveMp3FileList(const QString& folder);
void showNetworkMonitor();
void showAbout();
forms::Picture tamilWindowIcon();

}  // namespace navigation
