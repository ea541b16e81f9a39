// The Telugu, Malayalam and Kannada station tables and their buttons' places: each address in
// the form of the Tamil table with the row's scheme, port and path, the stored blanks and the
// doubled port kept, the rows that repeat Tamil rows, and every button inside its frame.
#include "KannadaStations.h"
#include "MalayalamStations.h"
#include "TamilStations.h"
#include "TeluguStations.h"
#include "regional_streams.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using station_testing::rowOf;

// Ties one regional window's rows to its button places; frameHeight is the limit for each button's
// bottom edge.
struct Table {
    const char* window;
    std::span<const StationEntry> rows;
    std::span<const StationButtonPlace> places;
    int frameHeight;  // the tall station frame
};

// Telugu's tall frame is 7695 and the other two are 4815, the same tall heights the windows test
// observes when it toggles each frame.
const Table tables[] = {
    {"Telugu", TeluguStations, TeluguButtonPlaces, 7695},
    {"Malayalam", MalayalamStations, MalayalamButtonPlaces, 4815},
    {"Kannada", KannadaStations, KannadaButtonPlaces, 4815},
};

// scheme, port ("" for none) and path ("" for none) of each row, as the station lists give them.
struct Address {
    const char* button;
    const char* scheme;
    const char* port;
    const char* path;
};

TEST(RegionalStationTables, EveryAddressIsAPlaceholderHostWithTheRowsSchemePortAndPath) {
    const struct {
        std::span<const StationEntry> rows;
        std::vector<Address> addresses;
    } lists[] = {
        {TeluguStations,
         {{"s1", "http", "", "/liveind.asx"},
          {"s2", "http", "", "/vb?play=56262117"},
          {"s3", "http", "", "/rcity?play=743580394"},
          {"s4", "http", "", "/sfm?play=992758580"},
          {"s5", "http", "", "/rmirchi?play=968771965 "},
          {"s6", "http", "8232", ""},
          {"s7", "http", "8032", ""},
          {"s8", "http", "82:82", "/ramgen/yr6rjur/t/f/fools/tannulu_thinte.rm"},
          {"s9", "http", "8008", ""},
          {"S14", " http", "8132", ""},
          {"s15", "http", "8024", ""},
          {"S16", "http", "8232 ", ""}}},
        {MalayalamStations,
         {{"s1", "mms", "", "/arabian_radio-hitfm-64"},
          {"s2", "http", "", "/wpl.wpl"},
          {"s3", "http", "8000", "/"},
          {"s4", "http", "8542", ""},
          {"s5", "mms", "", "/radiodumdum"},
          {"s6", "rtsp", "", "/malayaliradioDC79039"},
          {"s7", "mms", "", "/miraclesradio1"},
          {"s8", "mms", "", "/wordtoworldradio"},
          {"s9", "mms", "", "/radiomalankara"},
          {"s10", "http", "", "/listen"},
          {"s11", "http", "", "/masala128.wax"},
          {"s12", "http", "8022", ""},
          {"S13", "http", "", "/rdja.asx"},
          {"S14", "mms", "80", "/malayalam"},
          {"s15", "http", "", "/shakthifm"},
          {"s27", "http", "8000", "/"}}},
        {KannadaStations,
         {{"s1", "http", "8070", ""},
          {"s2", "http", "", "/stream/radio/kannada/radiospice.asx "},
          {"s9", "http", "", "/kzsu-1-24.mp3"},
          {"s27", "http", "8000", "/"}}},
    };
    // Group 1 takes everything before "://", so Telugu S14's leading blank in " http" is kept; the
    // port group allows digits, colons and blanks, so "82:82" and "8232 " match; the path runs to
    // the end with any trailing blank. Groups that take no part capture an empty string, which is
    // why "" stands for none in the lists.
    static const QRegularExpression form(
        QStringLiteral("^(.*)://([a-z0-9-]+\\.stations\\.invalid)(?::([0-9: ]+))?(/.*)?$"));
    for (const auto& list : lists) {
        // The counts must agree, so a row added to a table without an expected address fails here
        // instead of going unchecked.
        ASSERT_EQ(list.rows.size(), list.addresses.size());
        for (const Address& a : list.addresses) {
            SCOPED_TRACE(a.button);
            // An unknown button name makes rowOf throw, which fails this test.
            const QString url(rowOf(list.rows, a.button).StreamUrl);
            const auto match = form.match(url);
            ASSERT_TRUE(match.hasMatch()) << url.toStdString();
            EXPECT_EQ(match.captured(1), QLatin1String(a.scheme));
            EXPECT_EQ(match.captured(3), QLatin1String(a.port));
            EXPECT_EQ(match.captured(4), QLatin1String(a.path));
        }
    }
}

TEST(RegionalStationTables, NamesAndCaptionsKeepTheirStoredBlanksAndSharedStreamsShareTheirAddress) {
    const struct {
        std::span<const StationEntry> rows;
        const char* button;
        const char* caption;
        const char* displayName;
    } names[] = {
        {TeluguStations, "s2", "Akashavani", "AAkashavani"},
        {TeluguStations, "s7", "Telugu", "AAsai Fm"},
        {TeluguStations, "s8", "Telugu ", "Thuthi"},
        {TeluguStations, "S14", "Telugu", "Telugu 3"},
        {TeluguStations, "s15", "Radio NRi", "Radio NRI"},
        {TeluguStations, "S16", "Telugu One", "Telugu One Universal"},
        {MalayalamStations, "s3", "Radio kerala", "Radio kerala "},
        {MalayalamStations, "s7", "Miracele", "Miracle"},
        {MalayalamStations, "s10", "Masti", "Masti tunes"},
        {MalayalamStations, "s12", "SWARGA sUDHA", "SWARGA sUDHA"},
        {MalayalamStations, "s15", "Shakthi", "Mirvoth Fm"},
        {MalayalamStations, "s27", "Jey", "Jey Fm "},
        {KannadaStations, "s9", "KZSU 90.4 FM", "KZSU 90.4 FM"},
        {KannadaStations, "s27", "Jey", "Jey Fm "},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.button);
        // The comparison is exact, so stored trailing blanks such as "Telugu " and "Jey Fm " are
        // part of what is checked.
        EXPECT_EQ(rowOf(n.rows, n.button).ButtonCaption, QLatin1String(n.caption));
        EXPECT_EQ(rowOf(n.rows, n.button).DisplayName, QLatin1String(n.displayName));
    }
    // Telugu s6 and S16: one server and port, S16's address one trailing blank longer.
    EXPECT_EQ(QString(rowOf(TeluguStations, "S16").StreamUrl), QString(rowOf(TeluguStations, "s6").StreamUrl) + " ");
    // The repeated Tamil rows are the Tamil rows, whole.
    const struct {
        std::span<const StationEntry> rows;
        const char* button;
    } tamilCopies[] = {{MalayalamStations, "s15"}, {MalayalamStations, "s27"}, {KannadaStations, "s27"}};
    // Each listed copy is compared field by field with the Tamil row of the same button name.
    for (const auto& copy : tamilCopies) {
        SCOPED_TRACE(copy.button);
        const StationEntry& row = rowOf(copy.rows, copy.button);
        const StationEntry& tamil = station_testing::tamilRow(copy.button);
        EXPECT_EQ(row.ButtonCaption, tamil.ButtonCaption);
        EXPECT_EQ(row.DisplayName, tamil.DisplayName);
        EXPECT_EQ(row.StreamUrl, tamil.StreamUrl);
    }
    // No regional row starts muted.
    for (const Table& t : tables)
        for (const StationEntry& row : t.rows)
            EXPECT_FALSE(row.StartsMuted) << t.window << " " << row.ButtonName.data();
}

TEST(RegionalStationTables, EveryRowHasOneButtonInsideTheTallStationFrame) {
    for (const Table& t : tables) {
        SCOPED_TRACE(t.window);
        // Names are collected to catch a place listed twice; since each place must also name an
        // existing row and the set's size must equal the row count, every row has exactly one
        // place.
        QSet<QString> placed;
        for (const StationButtonPlace& place : t.places) {
            SCOPED_TRACE(place.ButtonName.data());
            EXPECT_NO_THROW(rowOf(t.rows, place.ButtonName.data()));
            EXPECT_FALSE(placed.contains(QString(place.ButtonName)));
            placed.insert(QString(place.ButtonName));
            EXPECT_GE(place.Left, 0);
            // Buttons must stay within 3975, the frame width the regional windows show; tops fall
            // on a 600 grid, and Top plus StationButtonHeight must not pass the tall frame.
            EXPECT_LE(place.Left + place.Width, 3975);
            EXPECT_EQ(place.Top % 600, 0);
            EXPECT_LE(place.Top + StationButtonHeight, t.frameHeight);
            EXPECT_EQ(place.FontSize, 8.25);
        }
        EXPECT_EQ(placed.size(), qsizetype(t.rows.size()));
    }
    // The Kannada window's hidden copies: the Malayalam rows it does not show, at their places.
    QSet<QString> copies;
    // Each hidden copy must be missing from the Kannada rows, so rowOf throws, and must match a
    // Malayalam place in left, top and width.
    for (const StationButtonPlace& place : KannadaHiddenMalayalamPlaces) {
        SCOPED_TRACE(place.ButtonName.data());
        EXPECT_THROW(rowOf(KannadaStations, place.ButtonName.data()), std::invalid_argument);
        const auto malayalam =
            std::find_if(MalayalamButtonPlaces.begin(), MalayalamButtonPlaces.end(),
                         [&](const StationButtonPlace& p) { return p.ButtonName == place.ButtonName; });
        ASSERT_NE(malayalam, MalayalamButtonPlaces.end());
        EXPECT_EQ(malayalam->Left, place.Left);
        EXPECT_EQ(malayalam->Top, place.Top);
        EXPECT_EQ(malayalam->Width, place.Width);
        copies.insert(QString(place.ButtonName));
    }
    // Collected in a set, so a repeated name lowers the count; 12 is the same count the windows
    // test expects of hiddenMalayalamCopies.
    EXPECT_EQ(copies.size(), 12);
}

}  // namespace
