#pragma once
// IconAnimation: the window's icon is redrawn on every system tick (`icntimer`, 1 ms from Load's
// StartIconAnimation on) as two rays sweeping on a yellow square, until the program ends, also
// while the window is hidden: other windows copy the icon, so it is always the latest frame.
// The window hands a new icon to the desktop only while it shows (forms::Form::setIcon).
//
// A frame nobody sees is not drawn: while the window is hidden a tick only walks IconPos on and
// remembers the frame it owes; the next read of the window's icon draws that frame, so a reader
// gets the same icon as if every tick had drawn.
#include <cstdint>
#include <optional>

class PlayerWindow;

class IconAnimation {
public:
    explicit IconAnimation(PlayerWindow& window);
    IconAnimation(const IconAnimation&) = delete;
    IconAnimation& operator=(const IconAnimation&) = delete;

    void icntimer_Timer();
    // Draws the frame the last tick owes, if any (the window calls this before its icon is read).
    void drawOwedFrame() const;

private:
    struct Frame {
        int32_t position;
        bool rising;
    };

    PlayerWindow& window_;
    mutable std::optional<Frame> owed_;
};
