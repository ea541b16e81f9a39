/*
 * Gives the boot-time clock in hundredths of a second and keeps, per interface index, the
 * operational status and date seen by the previous read; stamp compares each new read with that
 * under a mutex.
 */
#include "system/network/iftable_lastchange.h"

#include <ctime>

namespace sys {

uint64_t uptimeHundredths() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 100 + static_cast<uint64_t>(ts.tv_nsec) / 10000000;
}

void LastChangeTracker::stamp(std::vector<MIB_IFROW>& rows, uint64_t now) {
    const std::lock_guard lock(mutex_);
    // The cut wraps after about 497 days of uptime (4294967296 hundredths), as a 32-bit counter of
    // hundredths does.
    const uint32_t stampNow = static_cast<uint32_t>(now);
    std::map<uint32_t, Seen> seen;
    for (MIB_IFROW& row : rows) {
        const auto before = byIndex_.find(row.dwIndex);
        uint32_t lastChange;
        if (before != byIndex_.end() && before->second.operStatus == row.dwOperStatus)
            lastChange = before->second.lastChange;
        else if (before == byIndex_.end() && !firstReadDone_)
            lastChange = 0;
        else
            lastChange = stampNow;
        row.dwLastChange = lastChange;
        seen[row.dwIndex] = Seen{row.dwOperStatus, lastChange};
    }
    // Interfaces that went away are forgotten, so an index used again later counts as new.
    byIndex_ = std::move(seen);
    firstReadDone_ = true;
}

}  // namespace sys
