#pragma once
// The system timer that drives every Timer control: one precise Qt timer wakes the program on
// the 64 Hz grid (tick k falls due at start + k x 15.625 ms) and only when some timer is due.
// Ticks that were missed while a handler ran are not made up (one tick per wake, as the
// platform's timer messages do).
//
// Tests drive the ticks by hand:
//   forms::ManualClock clock;      // from here until it goes out of scope, no real ticks
//   clock.advanceTicks(3);         // three system ticks, handlers run inside this call
#include <cstdint>

namespace forms {

constexpr double SystemTickMs = 15.625;

// The number of system ticks since the program started (or as advanced by hand).
int64_t systemTicks();

class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advanceTicks(int ticks);
    void advanceMilliseconds(double ms);  // whole ticks within that time
};

}  // namespace forms
