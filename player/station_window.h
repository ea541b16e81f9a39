#pragma once
// The station-window kind of the player window: the template plus what only the four station
// windows carry: the station frame `file` (the station buttons lie in it), the stream player
// `player`, the status holders and poll (`stss`, `sts`, `cptn`), the played time `time` and the
// hot spots back to the region chooser (`ma`, `fm`). Each station window (station/) is this
// class with its switches and its station buttons.
#include "links/chooser_links.h"
#include "player_window.h"
#include "transport/station_transport.h"

class StationWindow : public PlayerWindow {
public:
    forms::Frame file{
        this, {13080, 0, switches.stationFrameWidth, switches.stationFrameStoredHeight}, switches.stationFrameCaption};
    forms::CommandButton stss{&Frame3, {1200, 240, 735, 375}, "stss"};
    forms::Timer sts{&Frame3, 1, false};
    forms::Label cptn{&Frame3, {3120, 240, 1215, 255}};
    forms::Label ma{this, {480, 1200, 1215, 615}};
    forms::Label fm{this, switches.fm.place};
    forms::Label time{this, {4200, 2640, 3975, 375}};
    media::WindowsMediaPlayerControl player{this, {6960, 9240, 4215, 855}};

    void setPlayerVolumeSetting(int32_t value) override;
    bool playerMute() override;
    void setPlayerMute(bool mute) override;
    void stopPlayer() override;
    forms::Control& listControl() override { return file; }

    // The station clicked last, shown in the status text and the caption; empty until then.
    QString StationName;

protected:
    explicit StationWindow(const PlayerWindowSwitches& windowSwitches);

    // The transport clicks of a station window: previous, play and next point to the station
    // list, stop stops the stream; `pausel` is disabled and does nothing.
    void play_Click() override { transport.next_Click(); }
    void next_Click() override { transport.next_Click(); }
    void previous_Click() override { transport.next_Click(); }
    void stop_Click() override { transport.stop_Click(); }

    // --- components of the station windows (members added below by each component's issue) ---
    StationTransport transport{*this};
    ChooserLinks chooserLinks{*this};
};
