/*
 * Moves the calling thread into a new network namespace and brings its loopback up with the ip
 * tool, giving the reason when either step fails.
 */
#include "own_network.h"

#include <QProcess>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace netmon_test {

// QProcess::execute waits for ip to finish. Only an exit code of 0 counts as success.
bool ip(const QStringList& arguments) { return QProcess::execute(QStringLiteral("ip"), arguments) == 0; }

bool enterOwnNetwork(QString* reason) {
    if (unshare(CLONE_NEWNET) != 0) {
        *reason = QStringLiteral("cannot make a network namespace here: %1").arg(std::strerror(errno));
        return false;
    }
    if (!ip({"link", "set", "lo", "up"})) {
        *reason = QStringLiteral("cannot bring loopback up in the test's namespace");
        return false;
    }
    return true;
}

}  // namespace netmon_test
