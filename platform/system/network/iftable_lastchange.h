#pragma once
// Dates each row's dwLastChange. The kernel keeps no time of a link's last status change, so the
// table reader watches the status from one read to the next: a status already in place at the
// first read is dated 0 (the system's start), and a status or an interface first seen by a later
// read is dated with the time of that read.
#include "system/network/iftable.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace sys {

// Time since the system started (suspend included), in hundredths of a second.
uint64_t uptimeHundredths();

class LastChangeTracker {
public:
    // Sets dwLastChange of every row, `now` being the uptime of this read in hundredths of a
    // second (cut to 32 bits in the rows, as the record holds it).
    void stamp(std::vector<MIB_IFROW>& rows, uint64_t now);

private:
    struct Seen {
        uint32_t operStatus;
        uint32_t lastChange;
    };
    std::mutex mutex_;
    bool firstReadDone_ = false;
    std::map<uint32_t, Seen> byIndex_;
};

}  // namespace sys
