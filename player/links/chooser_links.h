#pragma once
// The station windows' way back to the region chooser: `ma` and `fm` (on the Tamil window `ma`
// lies above `fm` and takes its clicks) hide the window, stop the stream and show the chooser.
class StationWindow;

class ChooserLinks {
public:
    explicit ChooserLinks(StationWindow& window);

    void fm_Click();

private:
    StationWindow& window_;
};
