/*
 * The constructor binds the sts tick and the stss click. Each tick turns the player's state into
 * cptn's text and copies that text to the marquee.
 */
#include "StationStatus.h"

StationStatus::StationStatus(Controls controls, TitleMarquee& marquee, const QString& StationName)
    : c_(controls), marquee_(marquee), StationName_(StationName) {
    c_.sts.Timer = [this] { sts_Timer(); };
    c_.stss.Click = [this] { stss_Click(); };
}

void StationStatus::sts_Timer() {
    // Any state other than the three checked below leaves this default text.
    c_.cptn.setCaption("Connecting.......");
    const int s = c_.player.playState();
    if (s == media::wmppsPlaying) {
        c_.cptn.setCaption("Playing  " + StationName_);
        c_.pstate.Play();  // the activity picture; no effect while it already runs
    } else if (s == media::wmppsBuffering) {
        c_.cptn.setCaption("Buffering...");
    } else if (s == media::wmppsReady) {
        c_.cptn.setCaption("Player Is Ready");
    }
    // The marquee takes cptn's text on every tick, so the title follows the status.
    marquee_.setTitle(c_.cptn.Caption());
    c_.time.setCaption("Played Time " + c_.player.controls().currentPositionString());
}

void StationStatus::stss_Click() { marquee_.restart(c_.cptn.Caption()); }
