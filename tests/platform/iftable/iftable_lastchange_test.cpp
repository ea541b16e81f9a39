// The date of an interface's last status change: watched from one table read to the next.
#include "system/network/iftable_lastchange.h"
#include "system/network/iftable.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

sys::MIB_IFROW row(uint32_t index, uint32_t oper) {
    sys::MIB_IFROW r{};
    r.dwIndex = index;
    r.dwOperStatus = oper;
    return r;
}

std::vector<uint32_t> stampedAt(sys::LastChangeTracker& tracker, std::vector<sys::MIB_IFROW> rows, uint64_t now) {
    tracker.stamp(rows, now);
    std::vector<uint32_t> stamps;
    for (const auto& r : rows) stamps.push_back(r.dwLastChange);
    return stamps;
}

TEST(IfTableLastChange, StatusChangesAreDatedByTheReadThatSeesThem) {
    sys::LastChangeTracker tracker;
    // First read: what is in place already has no known date: 0, the system's start.
    EXPECT_EQ(stampedAt(tracker, {row(1, 5), row(2, 2)}, 1000), (std::vector<uint32_t>{0, 0}));
    // Interface 2 comes up, interface 3 appears.
    EXPECT_EQ(stampedAt(tracker, {row(1, 5), row(2, 5), row(3, 2)}, 2000), (std::vector<uint32_t>{0, 2000, 2000}));
    // Nothing changes: the dates stay.
    EXPECT_EQ(stampedAt(tracker, {row(1, 5), row(2, 5), row(3, 2)}, 3000), (std::vector<uint32_t>{0, 2000, 2000}));
    // Interface 3 goes away and its index comes back later: a new interface.
    EXPECT_EQ(stampedAt(tracker, {row(1, 5), row(2, 5)}, 4000), (std::vector<uint32_t>{0, 2000}));
    EXPECT_EQ(stampedAt(tracker, {row(1, 5), row(2, 5), row(3, 2)}, 5000), (std::vector<uint32_t>{0, 2000, 5000}));
    // The count is cut to 32 bits, as the row holds it.
    EXPECT_EQ(stampedAt(tracker, {row(1, 2)}, (uint64_t{1} << 32) + 7), (std::vector<uint32_t>{7}));
}

TEST(IfTableLastChange, CountIsHundredthsSinceTheSystemStarted) {
    QFile uptime(QStringLiteral("/proc/uptime"));
    ASSERT_TRUE(uptime.open(QIODevice::ReadOnly));
    const double seconds = uptime.readAll().split(' ').value(0).toDouble();
    const QDateTime start = sys::systemStartTime();
    EXPECT_NEAR(double(start.secsTo(QDateTime::currentDateTime())), seconds, 2.0);
    EXPECT_EQ(sys::systemStartTime(), start) << "the start must not drift between reads";

    EXPECT_EQ(sys::ifLastChangeTime(0), start);
    EXPECT_EQ(sys::ifLastChangeTime(12345), start.addMSecs(123450));
}

}  // namespace
