// The Tamil station table and its buttons' places: the rows the window's behaviour leans on, and
// the invariants a slip in 62 hand-written rows would break.
#include "TamilStations.h"
#include "station_hosts.h"
#include "station_streams.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using station_testing::tamilRow;

QString hostOf(const StationEntry& row) { return station_testing::hostsOf({&row, 1}).value(0); }

TEST(TamilStationTable, EveryAddressIsAPlaceholderOfTheRowsSchemeOnItsOwnHost) {
    static const QRegularExpression address(
        QStringLiteral("^(http|mms|rtsp)://[a-z0-9-]+\\.stations\\.invalid(:[0-9]+)?(/[^\\s]*( [^\\s]+)*)?$"));
    QSet<QString> names;
    for (const StationEntry& row : TamilStations) {
        SCOPED_TRACE(row.ButtonName.data());
        EXPECT_TRUE(address.match(QString(row.StreamUrl)).hasMatch()) << row.StreamUrl.data();
        names.insert(QString(row.ButtonName));
    }
    EXPECT_EQ(names.size(), 62);
    // One host per station: two rows share a host only where they share the whole address.
    for (const StationEntry& a : TamilStations) {
        for (const StationEntry& b : TamilStations) {
            if (&a != &b && hostOf(a) == hostOf(b)) {
                EXPECT_EQ(a.StreamUrl, b.StreamUrl) << a.ButtonName.data() << " and " << b.ButtonName.data();
            }
        }
    }
}

TEST(TamilStationTable, RowsThatDifferFromTheirCaptionsKeepTheirOwnNamesAndAddresses) {
    const struct {
        const char* button;
        const char* caption;
        const char* displayName;
    } rows[] = {
        {"S13", "Tessvard", "Express Tamil Fm"},
        {"s58", "Quelbrin Kural", "Cheers Fm From Chennai"},
        {"s27", "Jey", "Jey Fm "},  // trailing blanks belong to the names
        {"s3", "Mirvoth", "Mirvoth Fm "},
        {"s18", "DataBase", "New Songs "},
        {"s25", "Tamil Star", "Tamil Starz Fm "},
        {"s28", "Sooriyan", "Sooriyan Canada "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        EXPECT_EQ(tamilRow(r.button).ButtonCaption, QLatin1String(r.caption));
        EXPECT_EQ(tamilRow(r.button).DisplayName, QLatin1String(r.displayName));
    }
    // One stream under two names each.
    EXPECT_EQ(tamilRow("S17").StreamUrl, tamilRow("s46").StreamUrl);
    EXPECT_NE(tamilRow("S17").DisplayName, tamilRow("s46").DisplayName);
    EXPECT_EQ(tamilRow("s29").StreamUrl, tamilRow("s51").StreamUrl);
    EXPECT_NE(tamilRow("s29").DisplayName, tamilRow("s51").DisplayName);
    // The blank inside s4's path is stored, not encoded.
    EXPECT_TRUE(QString(tamilRow("s4").StreamUrl).endsWith(QLatin1String("/fm/Isaitamil Fm.asx")));
    // Only s31 starts muted.
    for (const StationEntry& row : TamilStations) EXPECT_EQ(row.StartsMuted, row.ButtonName == QLatin1String("s31"));
}

TEST(TamilStationTable, EveryRowHasOneButtonInsideTheStationFrame) {
    QSet<QString> placed;
    for (const StationButtonPlace& place : TamilButtonPlaces) {
        SCOPED_TRACE(place.ButtonName.data());
        EXPECT_NO_THROW(tamilRow(place.ButtonName.data()));
        EXPECT_FALSE(placed.contains(QString(place.ButtonName)));
        placed.insert(QString(place.ButtonName));
        EXPECT_GE(place.Left, 0);
        EXPECT_LE(place.Left + place.Width, 5775);
        EXPECT_EQ(place.Top % 600, 0);
        EXPECT_LE(place.Top + StationButtonHeight, 7815);
    }
    EXPECT_EQ(placed.size(), 62);
}

}  // namespace
