/*
 * Produces the interface table for GetIfTable. The rows come from readLinkRows, get their
 * last-change stamps, are optionally sorted by index, and are packed as a count header followed by
 * the raw rows. A test source, guarded by a mutex, can replace the system table entirely. The time
 * helpers turn uptime hundredths into wall-clock times anchored at the kernel's boot time.
 */
#include "system/network/iftable.h"

#include "system/network/iftable_lastchange.h"
#include "system/network/iftable_netlink.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace sys {
namespace {

std::mutex sourceMutex;
IfTableSource testSource;

LastChangeTracker& lastChangeTracker() {
    static LastChangeTracker tracker;
    return tracker;
}

IfTableAnswer systemTable(bool bOrder) {
    LinkRows links = readLinkRows();
    if (links.result != NO_ERROR) return {links.result, {}};
    // Stamping happens on the rows as read, before any reordering.
    lastChangeTracker().stamp(links.rows, uptimeHundredths());
    if (bOrder) {
        // A stable sort keeps rows with equal indexes in their read order.
        std::stable_sort(links.rows.begin(), links.rows.end(),
                         [](const MIB_IFROW& a, const MIB_IFROW& b) { return a.dwIndex < b.dwIndex; });
    }
    return {NO_ERROR, packIfTable(links.rows)};
}

IfTableAnswer currentTable(bool bOrder) {
    IfTableSource source;
    {
        const std::lock_guard lock(sourceMutex);
        // The source is copied under the lock and called after the lock is released, so a slow
        // source does not hold the mutex. A test source is used as it stands, and bOrder does not
        // apply to it.
        source = testSource;
    }
    return source ? source() : systemTable(bOrder);
}

// The boot time in whole seconds as the kernel states it, so that it stays the same from one
// read to the next.
qint64 bootTimeSeconds() {
    QFile stat(QStringLiteral("/proc/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        for (QByteArray line = stat.readLine(); !line.isEmpty(); line = stat.readLine()) {
            if (line.startsWith("btime ")) {
                bool ok = false;
                const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
                if (ok) return seconds;
            }
        }
    }
    // The fallback subtracts the uptime from the current time, which can vary by a second between
    // reads.
    return QDateTime::currentSecsSinceEpoch() - static_cast<qint64>(uptimeHundredths() / 100);
}

}  // namespace

uint32_t GetIfTable(void* pIfTable, uint32_t* pdwSize, bool bOrder) {
    if (!pdwSize) return ERROR_INVALID_PARAMETER;
    const IfTableAnswer answer = currentTable(bOrder);
    if (answer.result != NO_ERROR) return answer.result;
    const auto needed = static_cast<uint32_t>(answer.table.size());
    // Sizing protocol: a null buffer or a short *pdwSize returns ERROR_INSUFFICIENT_BUFFER with
    // the needed size. For two rows, that size is IFTABLE_HEADER_SIZE + 2 * sizeof(MIB_IFROW).
    if (!pIfTable || *pdwSize < needed) {
        *pdwSize = needed;
        return ERROR_INSUFFICIENT_BUFFER;
    }
    std::memcpy(pIfTable, answer.table.data(), needed);
    *pdwSize = needed;
    return NO_ERROR;
}

std::vector<uint8_t> packIfTable(const std::vector<MIB_IFROW>& rows) {
    // The count fills only the first four header bytes, and any remaining header bytes stay zero.
    std::vector<uint8_t> table(IFTABLE_HEADER_SIZE + rows.size() * sizeof(MIB_IFROW));
    const auto count = static_cast<uint32_t>(rows.size());
    std::memcpy(table.data(), &count, sizeof count);
    if (!rows.empty()) std::memcpy(table.data() + IFTABLE_HEADER_SIZE, rows.data(), rows.size() * sizeof(MIB_IFROW));
    return table;
}

QDateTime systemStartTime() { return QDateTime::fromSecsSinceEpoch(bootTimeSeconds()); }

QDateTime ifLastChangeTime(uint32_t dwLastChange) {
    // The count holds 32 bits of hundredths and wraps after about 497 days; a non-zero count
    // stands for the latest moment up to now that it matches.
    uint64_t hundredths = dwLastChange;
    const uint64_t now = uptimeHundredths();
    // For example, with now = 0x100000100 and a count of 0x50, the result is 0x100000050. A count
    // of 0x200 would give 0x100000200, which lies past now, so 2^32 is taken off, giving 0x200.
    if (dwLastChange != 0 && now > UINT32_MAX) {
        hundredths = (now & ~uint64_t{UINT32_MAX}) | dwLastChange;
        if (hundredths > now) hundredths -= uint64_t{1} << 32;
    }
    // One hundredth is 10 ms. A count of 0 maps to the boot time itself.
    return systemStartTime().addMSecs(static_cast<qint64>(hundredths) * 10);
}

void setIfTableSource(IfTableSource source) {
    const std::lock_guard lock(sourceMutex);
    testSource = std::move(source);
}

}  // namespace sys
