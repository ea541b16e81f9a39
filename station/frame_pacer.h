#pragma once
// Paces a loop that hands the run time its turn once per frame. The turn lasts until the frame's
// time is up: pending messages are handled at once and later ones as they arrive, so the loop
// sleeps in the event loop between frames instead of spinning, and everything else (other
// windows' timers, a close request) is served just as it would be without the loop.
#include <QElapsedTimer>
#include <chrono>

class FramePacer {
public:
    explicit FramePacer(std::chrono::nanoseconds framePeriod);

    // The once-per-frame message processing; returns when the next frame is due.
    void processMessages();

private:
    std::chrono::nanoseconds period_;
    QElapsedTimer clock_;
    std::chrono::nanoseconds nextFrame_{0};
};
