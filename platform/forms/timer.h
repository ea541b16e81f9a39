#pragma once
// Timer: ticks on the system timer (clock.h). An interval below one system tick (15.625 ms)
// ticks on every system tick, so 1 ms means 64 ticks a second; longer intervals tick on the
// first system tick at or after the interval has passed since the last tick; interval 0 never
// ticks. Timers tick while their window is hidden or minimized and inside message boxes,
// menus and dialogs; a timer's handler is never re-entered (a tick that falls due while it
// runs is skipped).
#include "forms/events.h"

#include <cstdint>

namespace forms {

class Container;
class Form;

class TimerControl {
public:
    TimerControl(Container* container, int interval = 0, bool enabled = true);
    ~TimerControl();
    TimerControl(const TimerControl&) = delete;
    TimerControl& operator=(const TimerControl&) = delete;

    Event Timer;

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);  // restarts the count; error 380 when negative
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);  // switching on restarts the count
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    Form* form() const { return form_; }

private:
    friend class SystemClock;
    int periodTicks() const;

    Form* form_;
    int interval_;
    bool enabled_;
    int index_ = -1;
    bool running_ = false;
    int64_t dueTick_ = 0;
    uint64_t id_ = 0;
};

// Window descriptions write forms::Timer Timer1{this, 400, true}; Timer1.Timer = ...;
using Timer = TimerControl;

}  // namespace forms
