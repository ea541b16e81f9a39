#include "private_mounts.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

bool usePrivateMounts(QString* reason) {
    const auto failure = [reason](const char* step) {
        *reason = QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    if (unshare(CLONE_NEWNS) != 0) return failure("cannot make a mount namespace");
    // Nothing mounted from here on may reach the machine's own namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failure("cannot make the mounts private");
    return true;
}

}  // namespace testing_support
