/*
 * Answers whether the machine is online, in two ways. The forced check parses the URL into a host
 * and a port, resolves the host through the test lookup or the system resolver, and tries a
 * non-blocking TCP connect to each address. Resolving and all connects share one 5-second
 * deadline. The unforced answer scans the interfaces from getifaddrs for one that is up, running,
 * not loopback and not link-local. A process-wide HostLookup, replaced through setHostLookup, is
 * the only state the calls share.
 */
#include "system/network/connectivity.h"

#include <QUrl>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sys {
namespace {

using Clock = std::chrono::steady_clock;
// One budget for the whole forced check: resolving and every connection attempt together, not per
// step.
constexpr std::chrono::milliseconds CheckBound{5000};

HostLookup& hostLookup() {
    static HostLookup lookup;
    return lookup;
}

struct Target {
    std::string host;
    uint16_t port = 0;
};

bool parseTarget(const char* url, Target& target) {
    if (!url || !*url) return false;
    const QUrl parsed(QString::fromLatin1(url), QUrl::StrictMode);
    if (!parsed.isValid()) return false;
    const QString host = parsed.host(QUrl::FullyEncoded);
    if (host.isEmpty()) return false;
    const QString scheme = parsed.scheme().toLower();
    int port = parsed.port(-1);
    if (port < 0) {
        if (scheme == "http")
            port = 80;
        else if (scheme == "https")
            port = 443;
        else if (scheme == "ftp")
            port = 21;
        else
            return false;
    }
    if (port == 0 || port > 65535) return false;
    target.host = host.toStdString();
    target.port = uint16_t(port);
    return true;
}

// The resolver cannot be interrupted, so it runs on a thread of its own and the check stops
// waiting at the deadline; a late answer is dropped with the shared state.
struct Lookup {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::vector<sockaddr_storage> addresses;
};

// The thread captures copies of the host, the port text and the shared_ptr. When the caller
// returns at the deadline, the thread still owns the Lookup it writes to. Returns nothing on
// timeout as well as on a failed lookup.
std::vector<sockaddr_storage> resolve(const Target& target, Clock::time_point deadline) {
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host = target.host, port = std::to_string(target.port)] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        std::vector<sockaddr_storage> addresses;
        if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0) {
            for (addrinfo* a = found; a; a = a->ai_next) {
                sockaddr_storage copy{};
                // Copies no more than the storage holds.
                std::memcpy(&copy, a->ai_addr, std::min<size_t>(a->ai_addrlen, sizeof copy));
                addresses.push_back(copy);
            }
            freeaddrinfo(found);
        }
        std::lock_guard guard(lookup->lock);
        lookup->addresses = std::move(addresses);
        lookup->done = true;
        lookup->finished.notify_all();
    }).detach();

    std::unique_lock guard(lookup->lock);
    // The predicate keeps a spurious wake-up from ending the wait before the answer is set.
    if (!lookup->finished.wait_until(guard, deadline, [&] { return lookup->done; })) return {};
    return lookup->addresses;
}

// Clamps to 0 once the deadline has passed, because poll with a negative timeout would wait
// without limit.
int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<long long>(0, left.count()));
}

bool connects(const sockaddr_storage& address, Clock::time_point deadline) {
    const socklen_t length = address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    const int fd = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A non-blocking connect usually returns EINPROGRESS. Writability then marks the end of the
    // attempt, and SO_ERROR tells whether it succeeded.
    bool open = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    if (!open && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int ready = 0;
        // Each retry after a signal recomputes the time left, so interruptions cannot stretch the
        // wait past the deadline.
        do ready = poll(&p, 1, remainingMs(deadline));
        while (ready < 0 && errno == EINTR);
        int error = 0;
        socklen_t size = sizeof error;
        // A timeout (ready == 0) or a poll error counts as not connected.
        open = ready > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    close(fd);
    return open;
}

bool isLinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 16) == 0xA9FE;  // 169.254/16
    }
    const auto* ip6 = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return IN6_IS_ADDR_LINKLOCAL(ip6);
}

}  // namespace

int32_t InternetCheckConnectionA(const char* url, uint32_t flags, uint32_t /*reserved*/) {
    if (!(flags & FLAG_ICC_FORCE_CONNECTION)) return InternetGetConnectedStateEx(nullptr, nullptr, 0, 0);
    Target target;
    if (!parseTarget(url, target)) return 0;
    const auto deadline = Clock::now() + CheckBound;

    std::vector<sockaddr_storage> addresses;
    std::optional<sockaddr_storage> lookedUp;
    // A test lookup that answers yields exactly one address, and the system resolver is then not
    // asked.
    if (hostLookup()) lookedUp = hostLookup()(target.host);
    if (lookedUp)
        addresses.push_back(*lookedUp);
    else
        addresses = resolve(target, deadline);
    for (const auto& address : addresses) {
        // Stops before trying the next address once the shared deadline has passed.
        if (Clock::now() >= deadline) break;
        if (connects(address, deadline)) return 1;
    }
    return 0;
}

int32_t InternetGetConnectedStateEx(uint32_t* flags, char* name, uint32_t nameLength, uint32_t /*reserved*/) {
    std::string connectedVia;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        // The loop ends at the first qualifying interface, so the name reported is the first in
        // getifaddrs order.
        for (ifaddrs* i = list; i && connectedVia.empty(); i = i->ifa_next) {
            if (!i->ifa_addr || (i->ifa_addr->sa_family != AF_INET && i->ifa_addr->sa_family != AF_INET6)) continue;
            const unsigned state = i->ifa_flags;
            if (!(state & IFF_UP) || !(state & IFF_RUNNING) || (state & IFF_LOOPBACK)) continue;
            if (isLinkLocal(i->ifa_addr)) continue;
            connectedVia = i->ifa_name;
        }
        freeifaddrs(list);
    }
    const bool connected = !connectedVia.empty();
    if (flags) *flags = connected ? INTERNET_CONNECTION_LAN : 0;
    // Truncation keeps room for the NUL. For example, "eth0" with nameLength 3 becomes "et".
    // Offline, with nameLength 1, the name is just "".
    if (name && nameLength > 0) {
        const size_t n = std::min<size_t>(connectedVia.size(), nameLength - 1);
        std::memcpy(name, connectedVia.data(), n);
        name[n] = '\0';
    }
    return connected ? 1 : 0;
}

void setHostLookup(HostLookup lookup) { hostLookup() = std::move(lookup); }

}  // namespace sys
