// A click on a Tamil station plays its stream from the loopback radio: the status text, the
// scrolling title, the window caption and the played time follow the player; rows that cannot
// be served stay "Connecting......." without a message.
#include "tafm_fixture.h"

#include <QRegularExpression>

namespace {

using station_testing::tamilRow;

int playedSeconds(const QString& timeCaption) {
    static const QRegularExpression played(QStringLiteral("^Played Time 00:(\\d\\d)$"));
    const auto match = played.match(timeCaption);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST_F(TafmTest, ADirectStreamPlaysWithItsNameInTheStatusTheTitleAndTheCaptionAndItsTimeRuns) {
    Tafm& w = shownWindow();
    // Nothing runs before the first click.
    clock.advanceTicks(5);
    EXPECT_EQ(w.fName.Caption(), "");
    EXPECT_EQ(w.time.Caption(), "");
    EXPECT_EQ(w.Caption(), "FM");
    EXPECT_FALSE(w.sts.Enabled());

    clickStation(w, "s42");
    EXPECT_EQ(w.player.URL(), QString(tamilRow("s42").StreamUrl));
    EXPECT_EQ(w.StationName, "Releive Radio");
    EXPECT_TRUE(w.sts.Enabled());
    EXPECT_EQ(w.fName.Left(), 10320);  // the marquee restarted from the right
    EXPECT_TRUE(w.scr1.Enabled());
    clock.advanceTicks(1);
    EXPECT_EQ(w.cptn.Caption(), "Connecting.......");

    ASSERT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Releive Radio"; }))
        << w.cptn.Caption().toStdString();
    EXPECT_EQ(w.fName.Caption(), "Playing  Releive Radio");
    EXPECT_EQ(w.wdth1.Text(), QString::number(10320 - w.fName.Width()));
    EXPECT_EQ(w.Caption(), "Releive Radio");
    EXPECT_EQ(w.pstate.PlayState(), media::mpPlaying);  // the activity picture runs
    const int first = playedSeconds(w.time.Caption());
    EXPECT_GE(first, 0) << w.time.Caption().toStdString();
    EXPECT_TRUE(tickUntil([&] { return playedSeconds(w.time.Caption()) > first; })) << w.time.Caption().toStdString();
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(TafmTest, AnAsxRowPlaysTheStreamItNames) {
    Tafm& w = shownWindow();
    clickStation(w, "s1");
    EXPECT_EQ(w.player.URL(), "http://hi-fm.stations.invalid/hi2.asx");
    EXPECT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Hi Fm"; })) << w.cptn.Caption().toStdString();
    EXPECT_EQ(w.Caption(), "Hi Fm");
}

TEST_F(TafmTest, OneStreamPlaysUnderTwoNamesAndTheSecondClickReplacesTheFirst) {
    Tafm& w = shownWindow();
    clickStation(w, "S17");
    ASSERT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Vettri Fm"; })) << w.cptn.Caption().toStdString();
    EXPECT_EQ(w.Caption(), "Vettri Fm");

    clickStation(w, "s46");
    EXPECT_EQ(w.player.URL(), QString(tamilRow("S17").StreamUrl));
    EXPECT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Vettri" && w.Caption() == "Vettri"; }))
        << w.cptn.Caption().toStdString();
    EXPECT_EQ(w.player.playState(), media::wmppsPlaying);
}

TEST_F(TafmTest, ASecondClickOnTheSameStationRestartsTheTitleFromTheRightAndKeepsTrailingBlanks) {
    Tafm& w = shownWindow();
    clickStation(w, "s27");
    ASSERT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Jey Fm "; })) << w.cptn.Caption().toStdString();
    clock.advanceTicks(100);
    EXPECT_LT(w.fName.Left(), 10320);
    EXPECT_EQ(w.Caption(), "Jey Fm ");

    clickStation(w, "s27");
    EXPECT_EQ(w.fName.Left(), 10320);
    EXPECT_TRUE(w.scr1.Enabled());
    clock.advanceTicks(10);
    EXPECT_LT(w.fName.Left(), 10320);  // walking left from the right reference again
    EXPECT_GT(w.fName.Left(), 10200);
    EXPECT_EQ(w.player.URL(), QString(tamilRow("s27").StreamUrl));
    EXPECT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Jey Fm "; })) << w.cptn.Caption().toStdString();
    EXPECT_EQ(w.fName.Caption(), "Playing  Jey Fm ");
}

TEST_F(TafmTest, RowsThatCannotBeServedStayConnectingWithoutAMessageAndTheWindowAnswers) {
    Tafm& w = shownWindow();
    for (const char* name : {"S19", "S21", "s5"}) {  // a closed port, rtsp, mms
        SCOPED_TRACE(name);
        clickStation(w, name);
        // The player gives up on its own; the poll then shows its stopped state as connecting.
        ASSERT_TRUE(tickUntil([&] { return w.player.playState() == media::wmppsStopped; })) << w.player.playState();
        clock.advanceTicks(64);
        EXPECT_EQ(w.cptn.Caption(), "Connecting.......");
        EXPECT_EQ(w.fName.Caption(), "Connecting.......");
        EXPECT_EQ(w.time.Caption(), "Played Time ");
        EXPECT_EQ(w.Caption(), QString(tamilRow(name).DisplayName));
    }
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(end.count(), 0);
    // Still answering: the next station plays.
    clickStation(w, "s42");
    EXPECT_TRUE(tickUntil([&] { return w.cptn.Caption() == "Playing  Releive Radio"; }))
        << w.cptn.Caption().toStdString();
}

}  // namespace
