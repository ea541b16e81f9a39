#pragma once
// StationButtons: a station window's buttons, one per row of its station table, in the station
// frame at their stored places and in the window's stacking order. A click plays the row: the
// address goes to the player (which starts it by itself, replacing what played), the display
// name into the window's StationName, the status poll is switched on and the title marquee
// restarted; a muted-start row also mutes the player and starts the mute timer Timer1, which
// from then on mutes the player whenever it is not playing and unmutes it whenever it is.
// Every button lights up while the pointer is over it.
#include "StationEntry.h"
#include "comctl/kestrel_button.h"
#include "forms/forms.h"
#include "media/media_controls.h"

#include <memory>
#include <span>
#include <vector>

class StationButtons {
public:
    struct Controls {
        forms::Frame& file;
        media::WindowsMediaPlayerControl& player;
        forms::Timer& sts;
        forms::CommandButton& stss;
        forms::Timer& Timer1;
    };

    // Makes a button for every place (topmost first) from the row of the same name, and binds
    // the buttons' events and Timer1's tick. `StationName` is the window's variable.
    StationButtons(Controls controls, std::span<const StationEntry> rows, std::span<const StationButtonPlace> places,
                   QString& StationName);
    StationButtons(const StationButtons&) = delete;
    StationButtons& operator=(const StationButtons&) = delete;

    // The button of that name (the case counts); nullptr when the window has none.
    comctl::KestrelButton* button(QLatin1String name) const;
    int count() const { return int(buttons_.size()); }

private:
    void station_Click(const StationEntry& row);
    void Timer1_Timer();

    Controls c_;
    QString& StationName_;
    std::vector<std::pair<QLatin1String, std::unique_ptr<comctl::KestrelButton>>> buttons_;
};
