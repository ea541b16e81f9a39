// One real stream per regional window from the loopback radio: the display name in the status,
// the scrolling title and the caption; Telugu s6 and S16, one server under two addresses that
// differ by a trailing blank; rows nothing serves stay connecting.
#include "regional_fixture.h"

namespace {

using station_testing::rowOf;

TEST_F(RegionalStreamTest, EachWindowPlaysAStationWithItsDisplayNameInTheStatusTitleAndCaption) {
    const struct {
        const char* window;
        std::function<StationWindow&()> open;
        std::function<StationButtons&()> stations;
        std::span<const StationEntry> rows;
        const char* button;
        const char* shown;
    } cases[] = {
        {"Telugu", []() -> StationWindow& { return forms::the<Afm>(); },
         []() -> StationButtons& { return forms::the<Afm>().stations; }, TeluguStations, "s7", "AAsai Fm"},
        {"Malayalam", []() -> StationWindow& { return forms::the<Malfm>(); },
         []() -> StationButtons& { return forms::the<Malfm>().stations; }, MalayalamStations, "s3", "Radio kerala "},
        {"Kannada", []() -> StationWindow& { return forms::the<kanna>(); },
         []() -> StationButtons& { return forms::the<kanna>().stations; }, KannadaStations, "s1", "Radio Grimit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        StationWindow& w = c.open();
        w.Show();
        clickStation(c.stations(), c.button);
        EXPECT_EQ(w.player.URL(), QString(rowOf(c.rows, c.button).StreamUrl));
        const QString playing = QStringLiteral("Playing  ") + QLatin1String(c.shown);
        EXPECT_TRUE(tickUntil([&] { return w.cptn.Caption() == playing && w.Caption() == QLatin1String(c.shown); }))
            << w.cptn.Caption().toStdString() << " / " << w.Caption().toStdString();
        EXPECT_EQ(w.fName.Caption(), playing);
        EXPECT_EQ(w.player.playState(), media::wmppsPlaying);
        w.stopPlayer();
    }
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(RegionalStreamTest, TeluguNamesShowInTheCaptionAndRowsNothingServesStayConnecting) {
    Afm& w = forms::the<Afm>();
    w.Show();
    const struct {
        const char* button;
        const char* shown;
    } rows[] = {{"s2", "AAkashavani"}, {"s8", "Thuthi"}, {"S14", "Telugu 3"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        clickStation(w.stations, r.button);
        // The player takes the stored address; it reports it without the blanks around it,
        // the doubled port kept.
        EXPECT_EQ(w.player.URL(), QString(rowOf(TeluguStations, r.button).StreamUrl).trimmed());
        EXPECT_EQ(w.StationName, QLatin1String(r.shown));
        ASSERT_TRUE(tickUntil([&] { return w.player.playState() == media::wmppsStopped; })) << w.player.playState();
        clock.advanceTicks(64);
        EXPECT_EQ(w.cptn.Caption(), "Connecting.......");
        EXPECT_EQ(w.Caption(), QLatin1String(r.shown));
    }
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(RegionalStreamTest, TeluguS6AndS16PlayOneServerUnderTwoNames) {
    Afm& w = forms::the<Afm>();
    w.Show();
    clickStation(w.stations, "s6");
    ASSERT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Tori"; })) << w.cptn.Caption().toStdString();
    clickStation(w.stations, "S16");
    // Past its trailing blank, S16's stored address is s6's: the player plays the same stream.
    EXPECT_EQ(w.player.URL(), QString(rowOf(TeluguStations, "s6").StreamUrl));
    EXPECT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Telugu One Universal"; }))
        << w.cptn.Caption().toStdString();
    EXPECT_EQ(w.Caption(), "Telugu One Universal");
}

}  // namespace
