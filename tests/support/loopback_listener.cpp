#include "loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

LoopbackListener::LoopbackListener(Mood mood, uint16_t port) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    // A fixed port may still hold connections of an earlier test in TIME_WAIT.
    const int reuse = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool silent = mood == Mood::Silent;
    // Nothing accepts: every connection a test makes stays queued, so the queue leaves room.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, silent ? 0 : 64) != 0)
        return;
    socklen_t size = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);

    if (mood == Mood::Closed) {
        close(fd_);  // nothing listens on the port any more: connections are refused
        fd_ = -1;
    } else if (silent) {
        // A backlog of 0 holds one connection; two fill it, and the next attempt hears nothing.
        for (int i = 0; i < 2; ++i) {
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            fillers_.push_back(filler);
        }
        usleep(100000);
    }
}

LoopbackListener::~LoopbackListener() {
    for (int filler : fillers_) close(filler);
    if (fd_ >= 0) close(fd_);
}

}  // namespace testing_support
