#pragma once
// A busy two-core machine inside one test: the calling thread, and every thread it starts
// meanwhile (libmpv's among them), is pinned to two cores, and four threads spin on the same two
// cores until the object goes. The affinity the thread had comes back afterwards.
#include <sched.h>

#include <atomic>
#include <thread>
#include <vector>

namespace media_testing {

class BusyTwoCores {
public:
    BusyTwoCores() {
        CPU_ZERO(&previous_);
        sched_getaffinity(0, sizeof previous_, &previous_);
        cpu_set_t two;
        CPU_ZERO(&two);
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
            if (!CPU_ISSET(cpu, &previous_)) continue;
            CPU_SET(cpu, &two);
            ++taken;
        }
        sched_setaffinity(0, sizeof two, &two);
        for (int i = 0; i < 4; ++i)
            spinners_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {}
            });
    }
    ~BusyTwoCores() {
        stop_ = true;
        for (std::thread& spinner : spinners_) spinner.join();
        sched_setaffinity(0, sizeof previous_, &previous_);
    }
    BusyTwoCores(const BusyTwoCores&) = delete;
    BusyTwoCores& operator=(const BusyTwoCores&) = delete;

private:
    cpu_set_t previous_;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

}  // namespace media_testing
