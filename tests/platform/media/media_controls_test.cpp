/*
 * Checks the two player controls a form holds, the media player control and the activity-picture
 * control, for their placement, AutoSize, visibility and teardown with the window. Rectangles are
 * given in twips and the widgets come out at 15 twips per pixel. The fixture sends audio to
 * libmpv's null output and destroys every window after each test, so each test's forms::the call
 * gets a fresh window.
 */
#include "media/media_controls.h"
#include "forms/forms.h"
#include "media/animation_view.h"
#include "media/media_testing.h"
#include "media_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

using namespace media;
using media_testing::fixture;

namespace {

constexpr rt::OleColor PaleYellow = 0x00C0FFFF;

// The two players as a player window's description holds them.
class PlayerWindow : public forms::Form {
public:
    // 4215 x 855 twips give the 281 x 57 pixels checked below, at 15 twips per pixel.
    WindowsMediaPlayerControl player{this, {.left = 6960, .top = 9240, .width = 4215, .height = 855}};
    MediaPlayerControl pstate{this, {.left = 4200, .top = 1560, .width = 3585, .height = 1125}};

    PlayerWindow() {
        setClientSize(13620, 4800);
        // Set as the window's stored properties: no start on load, silent, no control bar.
        pstate.setAutoStart(false);
        pstate.setMute(true);
        pstate.setShowControls(false);
        pstate.setBackColor(PaleYellow);
    }
};

class MediaControlsTest : public ::testing::Test {
protected:
    // The null output lets the players run without a sound device.
    void SetUp() override { media::testing::setAudioOutput("null"); }
    void TearDown() override {
        forms::destroyAllWindows();
        // Events are processed after the windows go, so deferred deletions happen before the next
        // test.
        QCoreApplication::processEvents();
        media::testing::setAudioOutput({});
    }
    testing_support::MsgBoxRecorder boxes;
};

TEST_F(MediaControlsTest, PlayersSitOnTheirWindowAsStored) {
    // Loads the window on first use.
    PlayerWindow& window = forms::the<PlayerWindow>();
    EXPECT_EQ(window.player.widget()->size(), QSize(281, 57));
    EXPECT_EQ(window.pstate.widget()->size(), QSize(239, 75));
    EXPECT_EQ(window.pstate.widget(), window.pstate.view());
    EXPECT_EQ(window.pstate.BackColor(), PaleYellow);

    // AutoSize: the control takes the picture's size, and the window reads it back in twips.
    window.pstate.setFileName(fixture("anim.gif"));
    EXPECT_EQ(window.pstate.Left(), 4200);
    // The 48 x 24 picture becomes 720 x 360 twips, while Left stays where it was stored.
    EXPECT_EQ(window.pstate.Width(), 48 * 15);
    EXPECT_EQ(window.pstate.Height(), 24 * 15);
    EXPECT_EQ(window.pstate.widget()->size(), QSize(48, 24));
    EXPECT_EQ(window.pstate.PlayState(), mpStopped);

    window.pstate.setAutoSize(false);
    // With AutoSize off, the stored width comes back: 3585 twips give 239 pixels.
    window.pstate.setWidth(3585);
    EXPECT_EQ(window.pstate.widget()->width(), 239);

    window.pstate.setVisible(false);
    EXPECT_TRUE(window.pstate.widget()->isHidden());

    window.player.setURL("");
    EXPECT_EQ(window.player.playState(), wmppsUndefined);
}

// A window unloaded while its player plays and its activity picture runs: both players go with
// their rectangles, and nothing they had queued reaches them afterwards.
TEST_F(MediaControlsTest, AWindowUnloadedMidSongTakesItsPlayersAlong) {
    PlayerWindow& window = forms::the<PlayerWindow>();
    window.player.setURL(fixture("loop.mp3"));
    window.pstate.setFileName(fixture("anim.gif"));
    window.pstate.Play();
    ASSERT_TRUE(media_testing::waitFor([&] { return window.player.playState() == wmppsPlaying; }));
    // A QPointer becomes null when its widget is deleted, which shows whether the unload destroyed
    // the views.
    const QPointer<QWidget> playerView = window.player.widget();
    const QPointer<QWidget> pictureView = window.pstate.widget();

    EXPECT_TRUE(forms::Unload(window));
    // Running the event loop for 300 ms lets deferred deletions and anything the players had
    // queued come through after the unload.
    media_testing::runFor(300);
    EXPECT_FALSE(forms::isLoaded<PlayerWindow>());
    EXPECT_TRUE(playerView.isNull());
    EXPECT_TRUE(pictureView.isNull());
}

}  // namespace
