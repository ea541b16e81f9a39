#pragma once
// What the transport clicks do on a station window. A station is chosen with the station
// buttons, so previous, play and next only point the user to the station list (widening a
// narrow window to show it); stop stops the stream and parks the title. The pause hot spot is
// disabled on these windows.
class StationWindow;

class StationTransport {
public:
    explicit StationTransport(StationWindow& window) : window_(window) {}

    // `next` Click; `play` and `previous` do the same.
    void next_Click();
    // `stop` Click. The status poll keeps running.
    void stop_Click();

private:
    StationWindow& window_;
};
