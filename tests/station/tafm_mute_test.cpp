// The muted-start station and the mute timer Timer1, with the real player: s31 starts muted and
// the first tick that finds it playing unmutes it; from then on every tick mutes a station that
// is not playing and unmutes one that is, a mute by the user included.
#include "tafm_fixture.h"

namespace {

constexpr double MuteTimerMs = 10000;

// Waits for the stream without a tick of the clock, so that Timer1 ticks only where a case
// advances the clock by its interval.
bool playingWithoutTicks(Tafm& w) {
    return station_testing::waitFor([&] { return w.player.playState() == media::wmppsPlaying; }, 20000);
}

TEST_F(TafmTest, TheMutedStartStationIsUnmutedByTheFirstTickThatFindsItPlaying) {
    Tafm& w = shownWindow();
    clickStation(w, "s31");
    EXPECT_TRUE(w.player.settings().mute());
    EXPECT_TRUE(w.Timer1.Enabled());

    // A tick before the stream plays keeps it muted.
    ASSERT_NE(w.player.playState(), media::wmppsPlaying);
    clock.advanceMilliseconds(MuteTimerMs);
    EXPECT_TRUE(w.player.settings().mute());

    ASSERT_TRUE(playingWithoutTicks(w));
    EXPECT_TRUE(w.player.settings().mute());  // playing, and muted until the timer comes round
    clock.advanceMilliseconds(MuteTimerMs);
    EXPECT_FALSE(w.player.settings().mute());

    // The user's mute lasts until the next tick while the stream plays.
    w.setPlayerMute(true);
    clock.advanceMilliseconds(MuteTimerMs / 2);
    EXPECT_TRUE(w.player.settings().mute());
    clock.advanceMilliseconds(MuteTimerMs / 2);
    EXPECT_FALSE(w.player.settings().mute());
}

TEST_F(TafmTest, AfterTheMutedStartStationTheTimerMutesALaterStationUntilItPlays) {
    Tafm& w = shownWindow();
    clickStation(w, "s31");
    ASSERT_TRUE(playingWithoutTicks(w));
    clock.advanceMilliseconds(MuteTimerMs);
    ASSERT_FALSE(w.player.settings().mute());

    // A station without the muted start: the click leaves the mute alone, the timer does not.
    clickStation(w, "s42");
    EXPECT_FALSE(w.player.settings().mute());
    ASSERT_NE(w.player.playState(), media::wmppsPlaying);
    clock.advanceMilliseconds(MuteTimerMs);
    EXPECT_TRUE(w.player.settings().mute());
    ASSERT_TRUE(playingWithoutTicks(w));
    clock.advanceMilliseconds(MuteTimerMs);
    EXPECT_FALSE(w.player.settings().mute());
    EXPECT_TRUE(w.Timer1.Enabled());  // never switched off
}

TEST_F(TafmTest, WithoutTheMutedStartStationNothingMutesTheStream) {
    Tafm& w = shownWindow();
    clickStation(w, "s42");
    EXPECT_FALSE(w.Timer1.Enabled());
    ASSERT_TRUE(playingWithoutTicks(w));
    w.setPlayerMute(true);
    clock.advanceMilliseconds(3 * MuteTimerMs);
    EXPECT_TRUE(w.player.settings().mute());  // the user's mute stays
}

}  // namespace
