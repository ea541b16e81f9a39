#pragma once
// A TCP server on 127.0.0.1 in one of three moods: it accepts connections, it is gone (the
// port refuses them), or it is silent (its queue is full, so attempts get no answer at all).
#include <cstdint>
#include <vector>

namespace station_testing {

class LoopbackListener {
public:
    enum class Mood { Accepting, Closed, Silent };
    explicit LoopbackListener(Mood mood);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    bool ok() const { return port_ != 0; }
    uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
    std::vector<int> fillers_;
};

}  // namespace station_testing
