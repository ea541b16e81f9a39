#include "forms/system_clock.h"

#include "forms/clock.h"
#include "forms/dispatch.h"
#include "forms/timer.h"

#include <cmath>
#include <vector>

namespace forms {
namespace {
constexpr int64_t TickNs = 15'625'000;
}

SystemClock& SystemClock::instance() {
    static SystemClock clock;
    return clock;
}

SystemClock::SystemClock() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
    elapsed_.start();
}

int64_t SystemClock::realTick() const { return (elapsed_.nsecsElapsed() + originNs_) / TickNs; }

int64_t SystemClock::ticks() const { return manual_ ? manualTick_ : realTick(); }

uint64_t SystemClock::add(TimerControl* timer) {
    const uint64_t id = nextId_++;
    timers_[id] = timer;
    return id;
}

void SystemClock::remove(uint64_t id) {
    timers_.erase(id);
    schedule();
}

void SystemClock::rearm(TimerControl* timer) {
    timer->dueTick_ = ticks() + timer->periodTicks();
    schedule();
}

// Arms the Qt timer for the earliest tick at which some timer falls due; sleeps otherwise.
void SystemClock::schedule() {
    int64_t earliest = INT64_MAX;
    for (const auto& [id, timer] : timers_)
        if (timer->enabled_ && timer->interval_ > 0) earliest = std::min(earliest, timer->dueTick_);
    armFor(earliest);
}

void SystemClock::armFor(int64_t earliest) {
    if (manual_) return;
    if (earliest == INT64_MAX) {
        timer_.stop();
        return;
    }
    const int64_t dueNs = earliest * TickNs - originNs_;
    const int64_t waitNs = dueNs - elapsed_.nsecsElapsed();
    const int waitMs = waitNs <= 0 ? 0 : static_cast<int>((waitNs + 999'999) / 1'000'000);
    timer_.start(waitMs);
}

void SystemClock::wake() { fireDue(realTick()); }

void SystemClock::fireDue(int64_t tick) {
    // One walk over the timers finds those due, moves them on a period, and finds the next tick
    // any timer falls due at: the clock wakes 64 times a second.
    std::vector<uint64_t> due;
    int64_t earliest = INT64_MAX;
    for (auto& [id, timer] : timers_) {
        if (!timer->enabled_ || timer->interval_ <= 0) continue;
        if (timer->dueTick_ <= tick) {
            timer->dueTick_ = tick + timer->periodTicks();
            due.push_back(id);
        }
        earliest = std::min(earliest, timer->dueTick_);
    }
    // Armed again before any handler runs, so a handler that waits in a message box or a
    // menu still lets the other timers tick.
    armFor(earliest);
    for (uint64_t id : due) {
        auto found = timers_.find(id);
        if (found == timers_.end()) continue;
        TimerControl* timer = found->second;
        if (!timer->enabled_ || timer->running_) continue;  // switched off, or still busy
        timer->running_ = true;
        dispatchHandler(timer->form_, timer->Timer);
        found = timers_.find(id);
        if (found != timers_.end()) found->second->running_ = false;
    }
}

void SystemClock::setManual(bool manual) {
    if (manual == manual_) return;
    if (manual) {
        manualTick_ = realTick();
        manual_ = true;
        timer_.stop();
    } else {
        // Real time goes on from the tick the hand left it at.
        originNs_ = manualTick_ * TickNs - elapsed_.nsecsElapsed();
        manual_ = false;
        schedule();
    }
}

void SystemClock::advance(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        ++manualTick_;
        fireDue(manualTick_);
    }
}

// --- public clock -----------------------------------------------------------------------------

int64_t systemTicks() { return SystemClock::instance().ticks(); }

ManualClock::ManualClock() { SystemClock::instance().setManual(true); }
ManualClock::~ManualClock() { SystemClock::instance().setManual(false); }
void ManualClock::advanceTicks(int ticks) { SystemClock::instance().advance(ticks); }

void ManualClock::advanceMilliseconds(double ms) {
    const int64_t before = SystemClock::instance().ticks();
    const auto target = static_cast<int64_t>(std::floor((before * SystemTickMs + ms) / SystemTickMs));
    advanceTicks(static_cast<int>(target - before));
}

}  // namespace forms
