/*
 * Moves the calling thread into a fresh network namespace with loopback raised, and can then add a
 * veth pair with an address so the machine looks connected. `enterPrivateNetwork` has to come
 * first, because the `ip` commands act on whatever namespace they are started in.
 */
#include "private_network.h"

#include <QProcess>
#include <QStringList>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace station_testing {
namespace {

bool loopbackUp() {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // Reads the current flags first, so that setting IFF_UP keeps the others.
    bool up = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (up) {
        request.ifr_flags |= IFF_UP;
        up = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    close(fd);
    return up;
}

// Succeeds only on exit status 0.
bool ip(const QStringList& arguments) { return QProcess::execute("ip", arguments) == 0; }

}  // namespace

bool enterPrivateNetwork(QString* reason) {
    if (unshare(CLONE_NEWNET) != 0) {
        *reason = QStringLiteral("cannot make a network namespace here: %1").arg(std::strerror(errno));
        return false;
    }
    if (!loopbackUp()) {
        *reason = QStringLiteral("cannot bring loopback up in the test's namespace");
        return false;
    }
    return true;
}

bool connectMachine() {
    // `&&` stops at the first failed command and leaves the earlier steps in place.
    return ip({"link", "add", "st0", "type", "veth", "peer", "name", "st1"}) &&
           ip({"addr", "add", "192.0.2.1/24", "dev", "st0"}) && ip({"link", "set", "st0", "up"}) &&
           ip({"link", "set", "st1", "up"});
}

}  // namespace station_testing
