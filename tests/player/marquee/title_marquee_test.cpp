// The title marquee's walk, tick by tick on a hand-driven clock: the restart and its hand-over,
// the walk left to 1920 and right to the turning point, a title too wide to walk, a title that
// changes its width on the way, parking, and the window caption it keeps (or leaves alone).
#include "title_marquee.h"
#include "forms/forms.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A window with the marquee's controls as a player window holds them; N tells windows apart
// (every window class has one instance). Window 0 names its station in its caption; window 1,
// like the MP3 window, does not.
template <int N>
class MarqueeHost : public forms::Form {
public:
    forms::TextBox wdth1{this, {.left = 120, .top = 9000, .width = 975, .height = 285}};
    forms::Timer scr1{this, 1, false};
    forms::Timer scr2{this, 1, false};
    forms::Label fName{this, {.left = 10320, .top = 840}};
    QString StationName = QStringLiteral("Jey Fm ");
    TitleMarquee marquee{{fName, wdth1, scr1, scr2}};

    MarqueeHost() {
        setCaption("FM");
        setClientSize(20010, 10695);
        fName.setAutoSize(true);
        fName.setBackStyle(forms::BackTransparent);
        fName.setForeColor(0xFFFFFF);
        if (N == 0) marquee.nameWindowWith([this] { return StationName; });
    }
};
using StationHost = MarqueeHost<0>;
using Mp3Host = MarqueeHost<1>;

class TitleMarqueeTest : public ::testing::Test {
protected:
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }

    // Where the title stands and which timer moves it.
    struct Phase {
        double left;
        bool scr1;
        bool scr2;
    };
    template <int N>
    static Phase phaseOf(MarqueeHost<N>& w) {
        return {w.fName.Left(), w.scr1.Enabled(), w.scr2.Enabled()};
    }
    static void expectPhase(const Phase& actual, const Phase& expected, int tick) {
        EXPECT_EQ(actual.left, expected.left) << "after tick " << tick;
        EXPECT_EQ(actual.scr1, expected.scr1) << "after tick " << tick;
        EXPECT_EQ(actual.scr2, expected.scr2) << "after tick " << tick;
    }

    forms::ManualClock clock;
};

TEST_F(TitleMarqueeTest, RestartHandsOverWalksLeftToTheEndThenRightToTheEdgeAndBack) {
    auto& w = forms::the<StationHost>();
    w.marquee.restart("Playing  Jey Fm ");
    const double width = w.fName.Width();
    ASSERT_GT(width, 0);
    ASSERT_LT(width, 8400);
    EXPECT_EQ(w.wdth1.Text(), QString::number(10320 - width));
    const double turn = 10320 - width;
    // Steps right from 1920 until the left edge is at or past the turning point.
    const int rightSteps = int(std::ceil((turn - 1920) / 10));
    const double turned = 1920 + 10.0 * rightSteps;

    const struct {
        int tick;  // ticks since the restart
        Phase phase;
    } walk[] = {
        {0, {10320, true, false}},  // the restart: at the right reference
        {1, {10320, false, true}},  // beyond the turning point: hand-over at once
        {2, {10310, false, true}},
        {841, {1920, false, true}},  // 840 steps left, exactly at the left end
        {842, {1920, true, false}},  // hand-over at the left end
        {843, {1930, true, false}},
        {842 + rightSteps, {turned, true, false}},       // the right edge reaches 10320
        {843 + rightSteps, {turned, false, true}},       // hand-over at the turning point
        {844 + rightSteps, {turned - 10, false, true}},  // and left again
        {843 + 2 * rightSteps, {1920, false, true}},
        {844 + 2 * rightSteps, {1920, true, false}},
    };
    int at = 0;
    for (const auto& step : walk) {
        clock.advanceTicks(step.tick - at);
        at = step.tick;
        expectPhase(phaseOf(w), step.phase, at);
    }
    EXPECT_GE(turned + width, 10320);
    EXPECT_LT(turned + width, 10330);
}

TEST_F(TitleMarqueeTest, EveryTickOfEitherTimerNamesTheStationInTheCaption) {
    auto& w = forms::the<StationHost>();
    w.marquee.restart("Connecting.......");
    EXPECT_EQ(w.Caption(), "FM");  // the restart itself does not touch it
    clock.advanceTicks(1);         // scr1's hand-over tick
    EXPECT_EQ(w.Caption(), "Jey Fm ");
    w.StationName = "Vettri";
    clock.advanceTicks(1);  // an scr2 step
    EXPECT_EQ(w.Caption(), "Vettri");

    // The MP3 window's marquee walks the same way and leaves its caption alone.
    auto& mp3 = forms::the<Mp3Host>();
    mp3.setCaption("Mp3 Player");
    mp3.marquee.restart(" song.mp3");
    clock.advanceTicks(3);
    EXPECT_EQ(mp3.fName.Left(), 10300);
    EXPECT_EQ(mp3.Caption(), "Mp3 Player");
}

TEST_F(TitleMarqueeTest, ATitleWiderThanTheWalkStandsAtTheLeftEndWithTheTimersHandingOverEveryTick) {
    auto& w = forms::the<StationHost>();
    w.marquee.restart(QString(160, QChar('W')));
    ASSERT_GT(w.fName.Width(), 8400);
    clock.advanceTicks(1 + 840);
    expectPhase(phaseOf(w), {1920, false, true}, 841);
    for (int tick = 842; tick < 852; ++tick) {
        clock.advanceTicks(1);
        // scr1 finds 1920 already beyond its turning point, scr2 finds it at the left end.
        const bool scr1Turn = (tick - 842) % 2 == 0;
        expectPhase(phaseOf(w), {1920, scr1Turn, !scr1Turn}, tick);
    }
}

TEST_F(TitleMarqueeTest, ATitleThatChangesWidthOnTheWayTurnsAtItsNewPoint) {
    auto& w = forms::the<StationHost>();
    w.marquee.restart("Connecting.......");
    clock.advanceTicks(1 + 840 + 1 + 100);  // walking right, 100 steps past 1920
    ASSERT_TRUE(w.scr1.Enabled());
    ASSERT_EQ(w.fName.Left(), 2920);

    // A status poll writes a longer title: its turning point lies further left.
    w.marquee.setTitle("Playing  Sivankovil BakthiPADAL");
    const double turn = 10320 - w.fName.Width();
    ASSERT_GT(turn, 2920);
    const int steps = int(std::ceil((turn - 2920) / 10));
    clock.advanceTicks(steps);
    EXPECT_EQ(w.fName.Left(), 2920 + 10.0 * steps);
    EXPECT_TRUE(w.scr1.Enabled());
    clock.advanceTicks(1);
    EXPECT_TRUE(w.scr2.Enabled());
    EXPECT_FALSE(w.scr1.Enabled());

    // The turning test reads the holder, not the label: a title changed without the holder
    // being written turns where the holder says.
    auto& other = forms::the<Mp3Host>();
    other.marquee.restart("Connecting.......");
    const QString held = other.wdth1.Text();
    other.fName.setCaption("Playing  Sivankovil BakthiPADAL");
    clock.advanceTicks(1 + 840 + 1);
    const int heldSteps = int(std::ceil((held.toDouble() - 1920) / 10));
    clock.advanceTicks(heldSteps + 1);
    EXPECT_EQ(other.fName.Left(), 1920 + 10.0 * heldSteps);
    EXPECT_TRUE(other.scr2.Enabled());
}

TEST_F(TitleMarqueeTest, ParkingStopsTheTitleAtTheRightReferenceUntilTheNextRestart) {
    auto& w = forms::the<StationHost>();
    w.marquee.restart("Playing  Jey Fm ");
    clock.advanceTicks(300);
    w.StationName = "Changed";
    w.marquee.park();
    clock.advanceTicks(50);
    expectPhase(phaseOf(w), {10320, false, false}, 350);
    EXPECT_EQ(w.Caption(), "Jey Fm ");  // kept while parked
    // A restart in any phase starts again from the right.
    w.marquee.restart("Playing  Changed");
    clock.advanceTicks(2);
    expectPhase(phaseOf(w), {10310, false, true}, 352);
}

}  // namespace
