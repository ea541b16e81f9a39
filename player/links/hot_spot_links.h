#pragma once
// HotSpotLinks: the hot spots of the face that lead elsewhere: `Label9` (the MP3 window, or back
// to the region chooser from the MP3 window), `Label12` (network monitor), `Label8` (About),
// `killme` (ends the program at once) and `Donate` (the donation page, on the Tamil window
// after a thank-you box). Other subsystems' windows are reached through the navigation seam.
class PlayerWindow;

class HotSpotLinks {
public:
    explicit HotSpotLinks(PlayerWindow& window);
    HotSpotLinks(const HotSpotLinks&) = delete;
    HotSpotLinks& operator=(const HotSpotLinks&) = delete;

    void Label9_Click();
    void Label12_Click();
    void Label8_Click();
    void killme_Click();
    void Donate_Click();

private:
    PlayerWindow& window_;
};
