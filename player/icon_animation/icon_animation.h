#pragma once
// IconAnimation: the window's icon is redrawn on every system tick (`icntimer`, 1 ms from Load's
// StartIconAnimation on) as two rays sweeping on a yellow square, until the program ends, also
// while the window is hidden: other windows copy the icon, so it is always the latest frame.
// The window hands a new icon to the desktop only while it shows (forms::Form::setIcon).
class PlayerWindow;

class IconAnimation {
public:
    explicit IconAnimation(PlayerWindow& window);
    IconAnimation(const IconAnimation&) = delete;
    IconAnimation& operator=(const IconAnimation&) = delete;

    void icntimer_Timer();

private:
    PlayerWindow& window_;
};
