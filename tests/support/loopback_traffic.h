#pragma once
// Facts about the loopback interface from the classic socket calls, and loopback traffic, as an
// independent check of the interface table and of the lists made from it.
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

namespace testing_support {

struct InterfaceFacts {
    unsigned index = 0;
    int mtu = 0;
    short flags = 0;
};

inline std::optional<InterfaceFacts> interfaceFacts(const char* name) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    ifreq request{};
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    InterfaceFacts facts;
    facts.index = if_nametoindex(name);
    bool ok = ioctl(fd, SIOCGIFMTU, &request) == 0;
    facts.mtu = request.ifr_mtu;
    ok = ok && ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    facts.flags = request.ifr_flags;
    close(fd);
    if (!ok || facts.index == 0) return std::nullopt;
    return facts;
}

inline bool loopbackIsUp() {
    const auto lo = interfaceFacts("lo");
    return lo && (lo->flags & IFF_UP) && (lo->flags & IFF_RUNNING);
}

// Sends `bytes` bytes through a TCP connection on 127.0.0.1 and reads them back on the other end;
// false when anything fails.
inline bool sendOverLoopback(std::size_t bytes) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bool ok = listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              listen(listener, 1) == 0 && getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    const int sender = ok ? socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    ok = ok && sender >= 0 && connect(sender, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const int receiver = ok ? accept(listener, nullptr, nullptr) : -1;
    ok = ok && receiver >= 0;
    std::vector<char> chunk(16384, 'x');
    std::size_t sent = 0, received = 0;
    while (ok && received < bytes) {
        if (sent < bytes) {
            const ssize_t n = send(sender, chunk.data(), std::min(chunk.size(), bytes - sent), 0);
            ok = n > 0;
            sent += ok ? std::size_t(n) : 0;
        }
        const ssize_t n = ok ? recv(receiver, chunk.data(), chunk.size(), 0) : -1;
        ok = ok && n > 0;
        received += ok ? std::size_t(n) : 0;
    }
    for (int fd : {receiver, sender, listener})
        if (fd >= 0) close(fd);
    return ok;
}

}  // namespace testing_support
