#include "forms/timer.h"

#include "forms/container.h"
#include "forms/system_clock.h"
#include "runtime/errors.h"

#include <algorithm>

namespace forms {

TimerControl::TimerControl(Container* container, int interval, bool enabled)
    : form_(container->containerForm()), interval_(interval), enabled_(enabled) {
    if (interval < 0) rt::raise(rt::ErrInvalidPropertyValue);
    id_ = SystemClock::instance().add(this);
    if (enabled_) SystemClock::instance().rearm(this);
}

TimerControl::~TimerControl() { SystemClock::instance().remove(id_); }

// Whole system ticks per period: 1 ms -> 1, 25 ms -> 2, 400 ms -> 26, 10000 ms -> 640.
int TimerControl::periodTicks() const {
    const int64_t ticks = (static_cast<int64_t>(interval_) * 64 + 999) / 1000;
    return static_cast<int>(std::max<int64_t>(1, ticks));
}

void TimerControl::setInterval(int milliseconds) {
    if (milliseconds < 0) rt::raise(rt::ErrInvalidPropertyValue);
    interval_ = milliseconds;
    if (enabled_) SystemClock::instance().rearm(this);
}

void TimerControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Switched on: counts from now. Switched off: the clock may sleep if nothing else is on.
    SystemClock::instance().rearm(this);
}

}  // namespace forms
