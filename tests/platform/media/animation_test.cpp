#include "media/animation_view.h"
#include "media/media_player.h"
#include "media_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace media;
using media_testing::fixture;
using media_testing::runFor;
using media_testing::waitFor;

namespace {

constexpr rt::OleColor PaleYellow = 0x00C0FFFF;

QImage shot(QWidget* view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The activity picture as every player window sets it up: auto-start off, sized by its picture.
TEST(AnimatedPicture, RunsOnPlayAndStopsOnItsFirstFrame) {
    MediaPlayer pstate;
    pstate.setAutoStart(false);
    pstate.setMute(true);
    pstate.setBackColor(PaleYellow);
    AnimationView* view = pstate.view();

    pstate.setFileName(fixture("anim.gif"));
    EXPECT_EQ(pstate.PlayState(), mpStopped);
    EXPECT_EQ(view->size(), QSize(48, 24));
    const QImage firstFrame = shot(view);
    runFor(300);
    EXPECT_EQ(shot(view), firstFrame);  // stays on its first frame until Play

    pstate.Play();
    EXPECT_EQ(pstate.PlayState(), mpPlaying);
    EXPECT_TRUE(waitFor([&] { return shot(view) != firstFrame; }, 15000));
    pstate.Play();  // the status poll calls it on every tick: no restart, no harm
    EXPECT_EQ(pstate.PlayState(), mpPlaying);

    pstate.Pause();
    EXPECT_EQ(pstate.PlayState(), mpPaused);
    const QImage held = shot(view);
    runFor(300);
    EXPECT_EQ(shot(view), held);

    pstate.Play();
    EXPECT_EQ(pstate.PlayState(), mpPlaying);
    pstate.Stop();
    EXPECT_EQ(pstate.PlayState(), mpStopped);
    EXPECT_EQ(shot(view), firstFrame);
    EXPECT_EQ(pstate.Duration(), 0.0);

    // Reloading the file, as the MP3 window's stop does, leaves it stopped on its first frame.
    pstate.Play();
    runFor(200);
    pstate.setFileName(fixture("anim.gif"));
    EXPECT_EQ(pstate.PlayState(), mpStopped);
    EXPECT_EQ(shot(view), firstFrame);

    pstate.setFileName("");
    EXPECT_EQ(pstate.PlayState(), mpClosed);
    const QImage closed = shot(view);
    EXPECT_EQ(closed.pixelColor(10, 10), rt::toQColor(PaleYellow));
}

TEST(AnimatedPicture, FitsIntoItsRectangleWithoutAutoSize) {
    MediaPlayer pstate;
    pstate.setAutoStart(true);
    pstate.setAutoSize(false);
    pstate.setBackColor(PaleYellow);
    AnimationView* view = pstate.view();
    view->resize(200, 50);
    pstate.setFileName(fixture("anim.gif"));
    EXPECT_EQ(pstate.PlayState(), mpPlaying);
    EXPECT_EQ(view->size(), QSize(200, 50));
    const QImage image = shot(view);
    // 48 x 24 scaled to 100 x 50, centred: back colour on both sides, picture in the middle.
    EXPECT_EQ(image.pixelColor(20, 25), rt::toQColor(PaleYellow));
    EXPECT_EQ(image.pixelColor(180, 25), rt::toQColor(PaleYellow));
    EXPECT_NE(image.pixelColor(100, 25), rt::toQColor(PaleYellow));
}

}  // namespace
