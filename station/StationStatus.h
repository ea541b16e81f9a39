#pragma once
// StationStatus: a station window's status poll. From the first station click on, the timer sts
// reads the player's state on every tick and writes the status text ("Connecting.......",
// "Buffering...", "Player Is Ready" or "Playing  " and the station's name) into the holder cptn
// and the scrolling title, the title's turning point, and the played time; while the stream
// plays it keeps the activity picture running. The hidden button stss restarts the title
// marquee with the current status text.
//
// The poll never stops once started: after a stop it shows what the stopped player reports.
#include "forms/forms.h"
#include "media/media_controls.h"
#include "title_marquee.h"

class StationStatus {
public:
    struct Controls {
        forms::Timer& sts;
        forms::CommandButton& stss;
        forms::Label& cptn;
        forms::Label& time;
        media::WindowsMediaPlayerControl& player;
        media::MediaPlayerControl& pstate;
    };

    // Binds the sts tick and the stss Click. `StationName` is the window's variable.
    StationStatus(Controls controls, TitleMarquee& marquee, const QString& StationName);
    StationStatus(const StationStatus&) = delete;
    StationStatus& operator=(const StationStatus&) = delete;

private:
    void sts_Timer();
    void stss_Click();

    Controls c_;
    TitleMarquee& marquee_;
    const QString& StationName_;
};
