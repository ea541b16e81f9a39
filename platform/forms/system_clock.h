#pragma once
// Inside the forms library: the one precise Qt timer that serves every Timer control.
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <map>

namespace forms {

class TimerControl;

class SystemClock {
public:
    static SystemClock& instance();

    uint64_t add(TimerControl* timer);
    void remove(uint64_t id);
    // The timer was switched on or its interval changed: its next tick is one period from now.
    void rearm(TimerControl* timer);
    int64_t ticks() const;

    void setManual(bool manual);
    void advance(int ticks);

private:
    SystemClock();
    int64_t realTick() const;
    void wake();
    void fireDue(int64_t tick);
    void schedule();
    void armFor(int64_t earliestTick);

    QTimer timer_;
    QElapsedTimer elapsed_;
    int64_t originNs_ = 0;  // real time of tick 0 before the elapsed timer's start
    int64_t manualTick_ = 0;
    bool manual_ = false;
    uint64_t nextId_ = 1;
    std::map<uint64_t, TimerControl*> timers_;  // by creation: the order they fire in
};

}  // namespace forms
