#pragma once
// Reads the machine's interface table. Every read of Interfaces asks the system afresh, builds a
// new list (a snapshot: lists handed out earlier keep their values) and recomputes the traffic
// totals over all rows, loopback included.
#include "CInterfaces.h"

#include <cstdint>
#include <memory>

class CIpHelper {
public:
    std::shared_ptr<CInterfaces> Interfaces();

    // Sums of the rows' 32-bit octet counters of the latest read (0 before the first read or
    // after a failed one). 64 bits wide, so that they never overflow.
    uint64_t BytesReceived() const { return lngBytesReceived; }
    uint64_t BytesSent() const { return lngBytesSent; }

private:
    void GetInterfaces();

    std::shared_ptr<CInterfaces> objInterfaces;
    uint64_t lngBytesReceived = 0;
    uint64_t lngBytesSent = 0;
};
