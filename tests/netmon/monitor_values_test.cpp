// What the network monitor writes: the detail rows and their value forms, the name tables, the
// traffic state from two refreshes' totals, and the tray tip.
#include "interface_details.h"
#include "test_support.h"
#include "traffic_state.h"

#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Walks InterfaceDetailRows in order against this table of label and expected text, so it also
// pins the row order and the count of 21. Each row's value is read through row.value and shaped by
// detailText with that row's own form.
TEST(MonitorDetailRows, EachRowShowsItsOwnPropertyInItsForm) {
    // Distinct values everywhere, so that a row reading a neighbour's property shows.
    CInterface i;
    i.setInterfaceName("eth7");
    i.setInterfaceIndex(7);
    i.setInterfaceType(6);
    i.setMaximumTransmissionUnit(1500);
    // Speed 100000000 has nine digits, so its row shows three groups of three: 100 000 000.
    i.setSpeed(100000000);
    i.setAdapterAddress("00-1A-2B-3C-4D-5E");
    // Admin status 2 and operational status 4 go through the name tables and show as Down and
    // Connected.
    i.setAdminStatus(2);
    i.setOperationalStatus(4);
    // Ten digits: the expected 1 234 567 890 needs the four-group form, because the three-group
    // form would give 1234 567 890.
    i.setOctetsReceived(1234567890);
    i.setUnicastPacketsReceived(11);
    i.setNonunicastPacketsReceived(12);
    i.setDiscardedIncomingPackets(13);
    i.setIncomingErrors(14);
    i.setUnknownProtocolPackets(15);
    i.setOctetsSent(4000000000u);
    i.setUnicastPacketsSent(21);
    i.setNonunicastPacketsSent(22);
    i.setDiscardedOutgoingPackets(23);
    i.setOutgoingErrors(24);
    i.setOutputQueueLength(25);

    // One entry per row in display order. The entry at index 8 is the last-change date, which a
    // new CInterface leaves at its zero value and detailText shows as empty.
    const struct {
        const char* label;
        QString text;
    } expected[] = {
        {"Name of the interface", "eth7"},
        {"Index of the interface", "7"},
        {"Type of interface", "Ethernet"},
        {"Max transmission unit", "1500"},
        {"Speed of the interface", "100 000 000"},
        {"Physical address of adapter", "00-1A-2B-3C-4D-5E"},
        {"Administrative status", "Down"},
        {"Operational status", "Connected"},
        {"Last time operational status changed", ""},  // the zero date-time of a new object
        {"Octets received", "1 234 567 890"},
        {"Unicast packets received", "11"},
        {"Non-unicast packets received", "12"},
        {"Received packets discarded", "13"},
        {"Erroneous packets received", "14"},
        {"Unknown protocol packets received", "15"},
        {"Octets sent", "4 000 000 000"},
        {"Unicast packets sent", "21"},
        {"Non-unicast packets sent", "22"},
        {"Outgoing packets discarded", "23"},
        {"Erroneous packets sent", "24"},
        {"Output queue length", "25"},
    };
    // A row added to or removed from InterfaceDetailRows fails here, before the loop compares rows
    // that have slid out of line.
    ASSERT_EQ(std::size(expected), InterfaceDetailRows.size());
    for (std::size_t k = 0; k < InterfaceDetailRows.size(); ++k) {
        const DetailRow& row = InterfaceDetailRows[k];
        EXPECT_STREQ(row.label, expected[k].label) << "row " << k + 1;
        EXPECT_EQ(detailText(row.value(i), row.form), expected[k].text) << row.label;
        // A new, empty object differs from this one in every row but the date.
        const bool differs = row.value(i) != row.value(CInterface{});
        // Index 8 is the last-change row: the test sets no date, so both objects hold the zero
        // date-time and compare equal.
        EXPECT_EQ(differs, k != 8) << row.label;
    }
}

TEST(MonitorDetailRows, GroupedForms) {
    // GroupedThree puts a space only before the last two groups of three, so ten digits keep four
    // at the left: 1234567890 becomes 1234 567 890, while GroupedFour splits once more. Zero is
    // blank in both grouped forms but reads 0 in Decimal.
    const struct {
        int64_t value;
        DetailForm form;
        const char* text;
    } cases[] = {
        {100000000, DetailForm::GroupedThree, "100 000 000"},
        {0, DetailForm::GroupedThree, ""},
        {1500, DetailForm::GroupedThree, "1 500"},
        {999, DetailForm::GroupedThree, "999"},
        {1234567890, DetailForm::GroupedThree, "1234 567 890"},  // beyond the groups: the leftmost keeps them
        {4294967295, DetailForm::GroupedThree, "4294 967 295"},
        {1234567890, DetailForm::GroupedFour, "1 234 567 890"},
        {0, DetailForm::GroupedFour, ""},
        {4294967295, DetailForm::GroupedFour, "4 294 967 295"},
        {0, DetailForm::Decimal, "0"},
        {4294967295, DetailForm::Decimal, "4294967295"},
    };
    for (const auto& c : cases) EXPECT_EQ(detailText(c.value, c.form), c.text) << c.value;
}

// Each name function turns known codes into words and falls back to the decimal code itself, so
// unknown, zero and negative codes still show something. Operational status 0 has a name, while
// admin status 0 does not.
TEST(MonitorDetailRows, NameTablesAndCodesOutsideThem) {
    const struct {
        // A function pointer lets one table mix all three name functions.
        QString (*name)(int64_t);
        int64_t code;
        const char* text;
    } cases[] = {
        {interfaceTypeName, 1, "Other"},
        {interfaceTypeName, 6, "Ethernet"},
        {interfaceTypeName, 9, "TokenRing"},
        {interfaceTypeName, 15, "FDDI"},
        {interfaceTypeName, 23, "PPP"},
        {interfaceTypeName, 24, "Loopback"},
        {interfaceTypeName, 28, "SLIP"},
        {interfaceTypeName, 131, "131"},  // a tunnel: no name, its code
        {interfaceTypeName, 0, "0"},
        {adminStatusName, 1, "Up"},
        {adminStatusName, 2, "Down"},
        {adminStatusName, 3, "Testing"},
        {adminStatusName, 0, "0"},
        {adminStatusName, 4, "4"},
        {operationalStatusName, 0, "Non operational"},
        {operationalStatusName, 1, "Unreachable"},
        {operationalStatusName, 2, "Disconnected"},
        {operationalStatusName, 3, "Connecting"},
        {operationalStatusName, 4, "Connected"},
        {operationalStatusName, 5, "Operational"},
        {operationalStatusName, 6, "6"},
        {operationalStatusName, -1, "-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name(c.code), c.text) << c.code;
}

TEST(MonitorDetailRows, LastChangeIsTheUsersShortDateAndTheLocalTimeToTheMinute) {
    // QLocale::setDefault changes the default for the whole process. The locale in force before
    // the test is kept here and put back after the loop, so later tests see the one they started
    // with.
    const QLocale before;
    // A local wall-clock time. The row is given its UTC form and must convert it back, so 21:05
    // shows in whatever zone the test runs, and the seconds are dropped.
    const QDateTime local(QDate(2026, 12, 14), QTime(21, 5, 7));
    // Index 8 is the last-change row, so its form is the one under test.
    const DetailRow& row = InterfaceDetailRows[8];
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "14/12/2026 21:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/14/26 21:05"},
        {QLocale::c(), "14 Dec 2026 21:05"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(detailText(local.toUTC(), row.form), c.text);
        // An invalid QDateTime, the value a new object holds, gives an empty cell in every locale.
        EXPECT_EQ(detailText(QDateTime(), row.form), "");
    }
    QLocale::setDefault(before);
}

// Each total is compared with the previous refresh's total. State 1 means neither rose, 2 only
// received rose, 3 only sent rose, 4 both rose. A total that falls counts as not rising: 5/21
// after 10/20 gives 3, because only sent grew.
TEST(MonitorTraffic, StateFromTwoRefreshesTotals) {
    const struct {
        // Totals are 64-bit because sums over interfaces pass 32 bits: 5000000000 after 4294967295
        // still counts as a rise.
        uint64_t received, sent, lastReceived, lastSent;
        int state;
    } cases[] = {
        {10, 20, 10, 20, 1}, {11, 20, 10, 20, 2},
        {10, 21, 10, 20, 3}, {11, 21, 10, 20, 4},
        {5, 21, 10, 20, 3},  // received shrank: an interface went away
        {11, 5, 10, 20, 2},  {5, 5, 10, 20, 1},
        {1, 1, 0, 0, 4},                                           // the first refresh after Load
        {0, 0, 0, 0, 1},     {5000000000, 20, 4294967295, 20, 2},  // totals beyond 32 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(trafficState(c.received, c.sent, c.lastReceived, c.lastSent), c.state)
            << c.received << "/" << c.sent << " after " << c.lastReceived << "/" << c.lastSent;
}

TEST(MonitorTraffic, TipInDecimalCutToTheField) {
    // The tip shows plain decimal with no grouping, unlike the labels, and a total of 0 reads 0,
    // not blank.
    EXPECT_EQ(trafficTip(1234, 56), "Bytes received: 1234 Bytes sent: 56");
    EXPECT_EQ(trafficTip(0, 0), "Bytes received: 0 Bytes sent: 0");
    EXPECT_EQ(trafficTip(9294967295u, 1), "Bytes received: 9294967295 Bytes sent: 1");

    char szTip[64];
    // Filling the field with 'x' first makes any byte that setTipField leaves alone show up in the
    // checks below.
    std::memset(szTip, 'x', sizeof szTip);
    setTipField(szTip, trafficTip(1234, 56));
    EXPECT_STREQ(szTip, "Bytes received: 1234 Bytes sent: 56");
    EXPECT_EQ(szTip[63], '\0') << "the rest of the field is cleared";

    // 69 characters: the field keeps 63 and its NUL.
    const QByteArray longest = trafficTip(UINT64_MAX, UINT64_MAX);
    // "Bytes received: " is 16 characters, each 20-digit total adds 20, and " Bytes sent: " adds
    // 13: 69 in all, more than the 64-byte field can hold.
    ASSERT_EQ(longest.size(), 69);
    setTipField(szTip, longest);
    // The cut keeps the first 63 bytes, which shortens the sent total.
    EXPECT_EQ(QByteArray(szTip), longest.left(63));
}

}  // namespace
