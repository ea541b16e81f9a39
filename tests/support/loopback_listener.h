#pragma once
// A TCP server on 127.0.0.1 in one of three moods: it accepts connections, it is gone (the
// port refuses them), or it is silent (its queue is full, so attempts get no answer at all).
#include <cstdint>
#include <vector>

namespace testing_support {

class LoopbackListener {
public:
    enum class Mood { Accepting, Closed, Silent };
    // Port 0 takes a free port; a fixed one (80) is for tests of the schemes' default ports.
    explicit LoopbackListener(Mood mood, uint16_t port = 0);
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

}  // namespace testing_support
