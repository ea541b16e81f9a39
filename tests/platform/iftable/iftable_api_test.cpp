// The interface table as callers see it: the size query and the fill call, the published layout,
// and the rows of this machine's table against what the classic socket calls report.
#include "iftable_test_support.h"
#include "loopback_traffic.h"
#include "system/network/iftable.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace iftable_test;
using testing_support::interfaceFacts;
using testing_support::loopbackIsUp;
using testing_support::sendOverLoopback;

namespace {

// Unsigned subtraction wraps modulo 2^32, so readings of 0xFFFFFFF0 and then 0x10 still give a
// growth of 0x20, as long as the counter wrapped at most once between them.
uint32_t counterGrowth(uint32_t before, uint32_t after) { return after - before; }  // wraps as the counter does

TEST(IfTableApi, SizeQueryThenFillOnTheRealTable) {
    // A missing size pointer is refused as an invalid parameter rather than treated as a size
    // query.
    EXPECT_EQ(sys::GetIfTable(nullptr, nullptr, false), sys::ERROR_INVALID_PARAMETER);

    uint32_t needed = 0;
    // A null buffer with a size pointer is the size query: it fails with the insufficient-buffer
    // code and writes the bytes needed.
    ASSERT_EQ(sys::GetIfTable(nullptr, &needed, false), sys::ERROR_INSUFFICIENT_BUFFER);
    // The table holds at least the loopback row, and past the header it must be a whole number of
    // rows.
    ASSERT_GE(needed, sys::IFTABLE_HEADER_SIZE + sizeof(sys::MIB_IFROW)) << "loopback at least";
    EXPECT_EQ((needed - sys::IFTABLE_HEADER_SIZE) % sizeof(sys::MIB_IFROW), 0u);

    // A buffer one byte short is refused, untouched, and the size needed is reported again.
    std::vector<uint8_t> buffer(needed, 0xAB);
    // One byte short must be refused, with the full size written back and the buffer left as
    // filled, which its first byte still being 0xAB shows.
    uint32_t size = needed - 1;
    EXPECT_EQ(sys::GetIfTable(buffer.data(), &size, false), sys::ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(size, needed);
    EXPECT_EQ(buffer[0], 0xAB);

    size = needed;
    ASSERT_EQ(sys::GetIfTable(buffer.data(), &size, false), sys::NO_ERROR);
    uint32_t count = 0;
    // The header begins with the row count, and the size written back must cover exactly the
    // header and that many rows.
    std::memcpy(&count, buffer.data(), sizeof count);
    EXPECT_EQ(size, sys::IFTABLE_HEADER_SIZE + count * sizeof(sys::MIB_IFROW));
}

TEST(IfTableApi, OrderFlagSortsByIndex) {
    const auto rows = readRows(true);
    ASSERT_TRUE(rows);
    // The indices must rise strictly, so a repeated index fails as well as a misplaced one.
    for (std::size_t k = 1; k < rows->size(); ++k) EXPECT_LT((*rows)[k - 1].dwIndex, (*rows)[k].dwIndex);
}

TEST(IfTableApi, LoopbackRowMatchesTheSocketCalls) {
    const auto lo = interfaceFacts("lo");
    ASSERT_TRUE(lo);
    const auto rows = readRows();
    ASSERT_TRUE(rows);
    const auto row = rowNamed(*rows, "lo");
    ASSERT_TRUE(row) << "no loopback row";
    EXPECT_EQ(row->dwIndex, lo->index);
    EXPECT_EQ(row->dwType, sys::IF_TYPE_SOFTWARE_LOOPBACK);
    EXPECT_EQ(row->dwMtu, uint32_t(lo->mtu));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(row->bDescr), int(row->dwDescrLen)), "lo");
    // Admin status follows IFF_UP alone; operational status needs IFF_RUNNING as well as IFF_UP.
    const bool up = lo->flags & IFF_UP;
    EXPECT_EQ(row->dwAdminStatus, up ? sys::MIB_IF_ADMIN_STATUS_UP : sys::MIB_IF_ADMIN_STATUS_DOWN);
    EXPECT_EQ(row->dwOperStatus, up && (lo->flags & IFF_RUNNING) ? sys::MIB_IF_OPER_STATUS_OPERATIONAL
                                                                 : sys::MIB_IF_OPER_STATUS_NON_OPERATIONAL);
    EXPECT_EQ(row->dwSpeed, 0u) << "loopback has no link speed";
    // The name is NUL-terminated within its field.
    EXPECT_EQ(row->wszName[2], u'\0');
}

TEST(IfTableApi, LoopbackTrafficRaisesItsCounters) {
    if (!loopbackIsUp()) GTEST_SKIP() << "loopback is down here";
    const auto before = readRows();
    ASSERT_TRUE(before);
    // Bytes sent over lo leave and arrive through the same interface, so both octet counters must
    // grow by at least this much; other traffic can only add, hence lower bounds.
    constexpr std::size_t bytes = 300000;
    ASSERT_TRUE(sendOverLoopback(bytes));
    const auto after = readRows();
    ASSERT_TRUE(after);
    const auto lo0 = rowNamed(*before, "lo"), lo1 = rowNamed(*after, "lo");
    ASSERT_TRUE(lo0 && lo1);
    EXPECT_GE(counterGrowth(lo0->dwInOctets, lo1->dwInOctets), bytes);
    EXPECT_GE(counterGrowth(lo0->dwOutOctets, lo1->dwOutOctets), bytes);
    EXPECT_GT(counterGrowth(lo0->dwInUcastPkts, lo1->dwInUcastPkts), 0u);
    EXPECT_GT(counterGrowth(lo0->dwOutUcastPkts, lo1->dwOutUcastPkts), 0u);
}

TEST(IfTableApi, PackedTableHasThePublishedLayout) {
    std::vector<sys::MIB_IFROW> rows(2);
    rows[1].dwMtu = 0x11223344;
    rows[1].bDescr[255] = 0x7E;
    rows[0].wszName[0] = u'A';
    const auto table = sys::packIfTable(rows);
    // A 4-byte count, then 860-byte rows back to back: two rows give 4 + 2 × 860 = 1724 bytes.
    ASSERT_EQ(table.size(), 4u + 2 * 860);
    // The count's low byte comes first, and the first row's name starts right after the count, at
    // byte 4.
    EXPECT_EQ(table[0], 2);
    EXPECT_EQ(table[4], 'A');
    // Row 2 starts at byte 864; dwMtu is at 520 within the row, the last description byte at 859.
    uint32_t mtu = 0;
    std::memcpy(&mtu, table.data() + 864 + 520, 4);
    EXPECT_EQ(mtu, 0x11223344u);
    EXPECT_EQ(table[864 + 859], 0x7E);
}

class IfTableTestSource : public ::testing::Test {
protected:
    // Resetting to an empty source after each test keeps a stub from reaching later tests, even
    // when one fails midway.
    void TearDown() override { sys::setIfTableSource({}); }
};

TEST_F(IfTableTestSource, AnswersFromTheTableGivenAndPassesResultsOn) {
    std::vector<sys::MIB_IFROW> rows(1);
    rows[0].dwIndex = 42;
    const auto table = sys::packIfTable(rows);
    sys::setIfTableSource([&] { return sys::IfTableAnswer{sys::NO_ERROR, table}; });
    uint32_t size = 0;
    ASSERT_EQ(sys::GetIfTable(nullptr, &size, false), sys::ERROR_INSUFFICIENT_BUFFER);
    ASSERT_EQ(size, table.size());
    std::vector<uint8_t> buffer(size);
    // The source's table is reported and copied unchanged; the order flag leaves the single row as
    // it is.
    ASSERT_EQ(sys::GetIfTable(buffer.data(), &size, true), sys::NO_ERROR);
    EXPECT_EQ(buffer, table);

    sys::setIfTableSource([] { return sys::IfTableAnswer{sys::ERROR_NOT_SUPPORTED, {}}; });
    // An error from the source is passed on as it is, and the size keeps the caller's 7.
    size = 7;
    EXPECT_EQ(sys::GetIfTable(nullptr, &size, false), sys::ERROR_NOT_SUPPORTED);
    EXPECT_EQ(size, 7u);

    sys::setIfTableSource({});
    const auto real = readRows();
    ASSERT_TRUE(real);
    EXPECT_TRUE(rowNamed(*real, "lo")) << "an empty source restores the system's table";
}

}  // namespace
