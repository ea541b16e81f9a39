// CIpHelper over tables built in the test: the 22 properties and their conversions, the totals,
// snapshots, the failures of the table call, and rows bounded by the buffer that was filled.
#include "CIpHelper.h"
#include "ip_helper_fixture.h"
#include "test_support.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

using netmon_test::BuiltTable;
using netmon_test::namedRow;

namespace {

// Tests CIpHelper over tables built in the test. BuiltTable answers each GetIfTable call from its
// script, or from rows when the script is empty, and MsgBoxRecorder catches message boxes. Each
// Interfaces call makes two table calls, a size query and a fill, then returns a new CInterfaces
// snapshot. It sets BytesReceived and BytesSent to totals over that read's rows alone. The tests
// check that every field maps to its property and how texts are converted. They also check that
// totals pass 32 bits, that rows stop at the filled buffer and that failed calls give an empty
// list.
class IpHelperOverBuiltTable : public BuiltTable {
protected:
    CIpHelper helper;
    testing_support::MsgBoxRecorder boxes;
};

TEST_F(IpHelperOverBuiltTable, NoListAndZeroTotalsBeforeTheFirstRead) {
    EXPECT_EQ(helper.BytesReceived(), 0u);
    EXPECT_EQ(helper.BytesSent(), 0u);
    // No table call is made before Interfaces, so the totals start at zero without a read.
    EXPECT_EQ(calls, 0);
}

TEST_F(IpHelperOverBuiltTable, EveryFieldGoesToItsProperty) {
    // Distinct values in every field, so that two swapped fields show.
    sys::MIB_IFROW row = namedRow("eth7", 7);
    row.dwType = 6;
    row.dwMtu = 1500;
    row.dwSpeed = 100000000;
    row.dwPhysAddrLen = 6;
    // The address mixes letters and a leading zero, so it tests upper-case, two-digit hex.
    const uint8_t mac[] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    std::memcpy(row.bPhysAddr, mac, sizeof mac);
    row.dwAdminStatus = 1;
    row.dwOperStatus = 5;
    row.dwLastChange = 12345;
    row.dwInOctets = 3000000000u;
    row.dwInUcastPkts = 101;
    row.dwInNUcastPkts = 102;
    row.dwInDiscards = 103;
    row.dwInErrors = 104;
    row.dwInUnknownProtos = 105;
    row.dwOutOctets = 4000000000u;
    row.dwOutUcastPkts = 201;
    row.dwOutNUcastPkts = 202;
    row.dwOutDiscards = 203;
    row.dwOutErrors = 204;
    row.dwOutQLen = 205;
    rows = {row};

    const auto list = helper.Interfaces();
    ASSERT_EQ(list->Count(), 1);
    const auto i = list->Item(1);
    EXPECT_EQ(i->InterfaceDescription(), "eth7");
    EXPECT_EQ(i->OutputQueueLength(), 205u);
    EXPECT_EQ(i->OutgoingErrors(), 204u);
    EXPECT_EQ(i->DiscardedOutgoingPackets(), 203u);
    EXPECT_EQ(i->NonunicastPacketsSent(), 202u);
    EXPECT_EQ(i->UnicastPacketsSent(), 201u);
    EXPECT_EQ(i->OctetsSent(), 4000000000u);
    EXPECT_EQ(i->UnknownProtocolPackets(), 105u);
    EXPECT_EQ(i->IncomingErrors(), 104u);
    EXPECT_EQ(i->DiscardedIncomingPackets(), 103u);
    EXPECT_EQ(i->NonunicastPacketsReceived(), 102u);
    EXPECT_EQ(i->MaximumTransmissionUnit(), 1500u);
    EXPECT_EQ(i->UnicastPacketsReceived(), 101u);
    EXPECT_EQ(i->OctetsReceived(), 3000000000u);
    EXPECT_EQ(QString::number(i->OctetsReceived()), "3000000000");
    // The count of hundredths since the system started, as a date.
    EXPECT_EQ(i->LastChange(), sys::systemStartTime().addMSecs(123450));
    EXPECT_EQ(i->OperationalStatus(), 5);
    EXPECT_EQ(i->AdminStatus(), 1);
    EXPECT_EQ(i->AdapterAddress(), "00-1A-2B-3C-4D-5E");
    EXPECT_EQ(i->Speed(), 100000000u);
    EXPECT_EQ(i->InterfaceType(), 6);
    EXPECT_EQ(i->InterfaceIndex(), 7u);
    EXPECT_EQ(i->InterfaceName(), "eth7");
}

TEST_F(IpHelperOverBuiltTable, HardwareAddressText) {
    const struct {
        std::vector<uint8_t> bytes;
        uint32_t length;
        const char* text;
    } cases[] = {
        {{}, 0, ""},
        {{0x0A, 0x05}, 2, "0A-05"},
        {{0xAB, 0xcd, 0xEF}, 3, "AB-CD-EF"},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 8, "01-02-03-04-05-06-07-08"},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 20, "01-02-03-04-05-06-07-08"},  // longer than the field: its 8 bytes
        {{0x0A, 0x05, 0xFF}, 0, ""},                                // bytes beyond the length are not read
    };
    // Each case replaces the only row, and each Interfaces call reads afresh, so no case carries
    // over into the next.
    for (const auto& c : cases) {
        sys::MIB_IFROW row{};
        std::copy(c.bytes.begin(), c.bytes.end(), row.bPhysAddr);
        row.dwPhysAddrLen = c.length;
        rows = {row};
        EXPECT_EQ(helper.Interfaces()->Item(1)->AdapterAddress(), c.text) << c.text;
    }
}

TEST_F(IpHelperOverBuiltTable, NameUpToTheFirstNul) {
    const struct {
        std::u16string field;
        QString name;
    } cases[] = {
        {std::u16string(u"\0eth0", 5), ""},
        {std::u16string(u"eth\0\0\0", 6), "eth"},
        {u"Ethernet 2 \u00fc\u2013\u4e2d", QString::fromUtf8("Ethernet 2 \u00fc\u2013\u4e2d")},
        {std::u16string(256, u'x'), QString(256, 'x')},  // no NUL at all: the whole field
    };
    for (const auto& c : cases) {
        sys::MIB_IFROW row{};
        // The field is copied without a terminator, and row{} zeroes the rest, so a shorter name
        // ends at the following zero.
        std::memcpy(row.wszName, c.field.data(), c.field.size() * sizeof(char16_t));
        rows = {row};
        EXPECT_EQ(helper.Interfaces()->Item(1)->InterfaceName(), c.name);
    }
}

TEST_F(IpHelperOverBuiltTable, DescriptionIsItsUsedLength) {
    const struct {
        QByteArray field;
        uint32_t length;
        QString text;
    } cases[] = {
        {"lo", 0, ""},
        {"eth0 and more", 4, "eth0"},
        {"Funk-Adapter \xc3\xbc", 15, QString::fromUtf8("Funk-Adapter \u00fc")},
        {QByteArray(256, 'd'), 300, QString(256, 'd')},  // a length beyond the field: the field
    };
    for (const auto& c : cases) {
        sys::MIB_IFROW row{};
        std::memcpy(row.bDescr, c.field.constData(), std::size_t(c.field.size()));
        // The text is the first dwDescrLen bytes read as UTF-8: "Funk-Adapter " is 13 bytes and ü
        // is 2, giving 15.
        row.dwDescrLen = c.length;
        rows = {row};
        EXPECT_EQ(helper.Interfaces()->Item(1)->InterfaceDescription(), c.text);
    }
}

TEST_F(IpHelperOverBuiltTable, TotalsCoverEveryRowAndPass2To31) {
    sys::MIB_IFROW lo = namedRow("lo", 1), eth0 = namedRow("eth0", 2), eth1 = namedRow("eth1", 3);
    lo.dwType = 24;
    lo.dwInOctets = 2000000000u;
    lo.dwOutOctets = 1;
    eth0.dwInOctets = 3000000000u;
    eth0.dwOutOctets = 4294967295u;
    eth1.dwInOctets = 4294967295u;
    eth1.dwOutOctets = 4294967295u;
    rows = {lo, eth0, eth1};

    const auto list = helper.Interfaces();
    EXPECT_EQ(list->Count(), 3);
    // Received is 2000000000 + 3000000000 + 4294967295 = 9294967295, and sent is 1 + 4294967295 +
    // 4294967295 = 8589934591, so both totals need more than 32 bits.
    EXPECT_EQ(helper.BytesReceived(), 9294967295u);
    EXPECT_EQ(helper.BytesSent(), 8589934591u);

    // A second read with only lo replaces the totals rather than adding to them.
    rows = {lo};
    helper.Interfaces();
    EXPECT_EQ(helper.BytesReceived(), 2000000000u) << "the totals belong to the latest read only";
    EXPECT_EQ(helper.BytesSent(), 1u);
}

TEST_F(IpHelperOverBuiltTable, ZeroRowsGiveAnEmptyListAndZeroTotals) {
    rows = {namedRow("eth0", 2)};
    rows[0].dwInOctets = 5;
    // The first read leaves nonzero totals, so zeros after the empty read show that they were
    // reset. An empty table brings no message box.
    helper.Interfaces();
    rows.clear();
    const auto list = helper.Interfaces();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(helper.BytesReceived(), 0u);
    EXPECT_EQ(helper.BytesSent(), 0u);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(IpHelperOverBuiltTable, EachReadIsANewSnapshot) {
    rows = {namedRow("eth0", 2)};
    rows[0].dwMtu = 1500;
    rows[0].dwInOctets = 10;
    const auto first = helper.Interfaces();
    // firstItem is kept to show that the second read builds new objects instead of updating the
    // old ones.
    const auto firstItem = first->Item(1);

    rows[0].dwMtu = 9000;
    rows[0].dwInOctets = 20;
    rows.push_back(namedRow("eth1", 3));
    const auto second = helper.Interfaces();

    EXPECT_NE(first, second);
    EXPECT_NE(firstItem, second->Item(1));
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(first->Item(1)->MaximumTransmissionUnit(), 1500u);
    EXPECT_EQ(first->Item(1)->OctetsReceived(), 10u);
    EXPECT_EQ(second->Count(), 2);
    EXPECT_EQ(second->Item(1)->MaximumTransmissionUnit(), 9000u);
    EXPECT_EQ(helper.BytesReceived(), 20u);
    // Two reads, each making one size query and one fill, give 4 calls.
    EXPECT_EQ(calls, 4) << "a size query and a fill call per read";
}

TEST_F(IpHelperOverBuiltTable, RowsNeverBeyondTheFilledBuffer) {
    const auto two = sys::packIfTable({namedRow("a", 1), namedRow("b", 2)});
    const struct {
        std::vector<uint8_t> table;
        int32_t count;
    } cases[] = {
        {withCount(two, 5), 2},
        {withCount(two, 0xFFFFFFFFu), 2},
        {withCount(two, 1), 1},                                 // fewer announced: only those
        {std::vector<uint8_t>(two.begin(), two.end() - 1), 1},  // the second row is cut short
        {withCount(std::vector<uint8_t>(4), 3), 0},             // a count and no rows
        {std::vector<uint8_t>{2, 0}, 0},                        // not even a whole count
    };
    for (const auto& c : cases) {
        // Two identical answers are scripted, one for the size query and one for the fill. The
        // kept rows are the fewer of the header count and the whole rows in the buffer: a count of
        // 5 or 0xFFFFFFFF over two rows keeps 2, and a buffer one byte short keeps 1.
        script = {{sys::NO_ERROR, c.table}, {sys::NO_ERROR, c.table}};
        const auto list = helper.Interfaces();
        EXPECT_EQ(list->Count(), c.count) << "table of " << c.table.size() << " bytes";
        if (c.count > 0) {
            // The last kept row is "a" when one row fits and "b" when two do.
            EXPECT_EQ(list->Item(c.count)->InterfaceName(), c.count == 1 ? "a" : "b");
        }
    }
}

TEST_F(IpHelperOverBuiltTable, UnsupportedShowsTheMessageOnEveryRead) {
    rows = {namedRow("eth0", 2)};
    rows[0].dwInOctets = 99;
    // A good read first sets the total to 99, so the drop to zero after the unsupported answer
    // shows.
    helper.Interfaces();
    ASSERT_EQ(helper.BytesReceived(), 99u);

    for (int read = 1; read <= 2; ++read) {
        // Only one answer is scripted. Each read that meets ERROR_NOT_SUPPORTED yields an empty
        // list and zero totals.
        script = {{sys::ERROR_NOT_SUPPORTED, {}}};
        const auto list = helper.Interfaces();
        EXPECT_EQ(list->Count(), 0);
        EXPECT_EQ(helper.BytesReceived(), 0u);
        // The box count equals the read number, so the message shows on every read, not only the
        // first.
        ASSERT_EQ(boxes.calls().size(), std::size_t(read));
    }
    const rt::MsgBoxCall& box = boxes.calls().back();
    EXPECT_EQ(box.prompt, "IP Helper is not supported by this system.");
    EXPECT_EQ(box.flags, 0);
    EXPECT_EQ(box.caption, "TUNEWELL");
}

TEST_F(IpHelperOverBuiltTable, FailedFillGivesAnEmptyListWithoutMessage) {
    rows = {namedRow("eth0", 2)};
    rows[0].dwOutOctets = 7;
    const auto grown = sys::packIfTable({namedRow("eth0", 2), namedRow("eth1", 3)});
    const struct {
        const char* what;
        std::deque<sys::IfTableAnswer> script;
    } cases[] = {
        {"fill fails", {{sys::NO_ERROR, sys::packIfTable(rows)}, {sys::ERROR_GEN_FAILURE, {}}}},
        {"table grew between the calls", {{sys::NO_ERROR, sys::packIfTable(rows)}, {sys::NO_ERROR, grown}}},
        {"size query fails otherwise", {{sys::ERROR_GEN_FAILURE, {}}, {sys::ERROR_GEN_FAILURE, {}}}},
    };
    for (const auto& c : cases) {
        // Each case starts from a good read with BytesSent 7, so the following failure visibly
        // resets the totals. The case's script is used up by its own read.
        helper.Interfaces();
        ASSERT_EQ(helper.BytesSent(), 7u);
        script = c.script;
        EXPECT_EQ(helper.Interfaces()->Count(), 0) << c.what;
        EXPECT_EQ(helper.BytesSent(), 0u) << c.what;
    }
    // None of these three failures shows a message box, unlike ERROR_NOT_SUPPORTED.
    EXPECT_TRUE(boxes.calls().empty());
}

}  // namespace
