// The seek bar dragged with the mouse to its end, then Play: the song plays again from its
// beginning, as one that ran out by itself does. Heard at a PulseAudio null sink.
#include "Mp3.h"
#include "mp3_window_fixture.h"
#include "pulse_server.h"
#include "sink_listener.h"

#include <QTest>

namespace {

class SeekToEndTest : public Mp3WindowTest {
protected:
    void SetUp() override {
        Mp3WindowTest::SetUp();
        ASSERT_TRUE(pulse.started()) << pulse.whyNot().toStdString();
        media::testing::setAudioOutput("pulse");
    }

    // Position-timer ticks until `done` holds (the song plays in real time meanwhile).
    template <typename Predicate>
    bool tickUntil(Predicate done) {
        return waitFor([&] {
            clock.advanceTicks(1);
            return done();
        });
    }

    PulseServer pulse;
};

TEST_F(SeekToEndTest, PlayAfterTheSeekBarIsDraggedToItsEndPlaysTheSongAgain) {
    song("six.mp3", 6);
    Mp3& w = forms::the<Mp3>();
    w.file.setPath(path(""));
    w.Show();
    SinkListener sink;
    ASSERT_TRUE(sink.started()) << "parec is part of the set-up";
    w.file.setListIndex(0);
    ASSERT_TRUE(sink.waitForSound(20)) << "the song is heard";

    QWidget* bar = w.Slider1.widget();
    const int y = bar->height() / 2;
    const QPoint pastTheEnd(bar->width() + 20, y);
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(tickUntil([&] { return w.Slider1.MaxValue() > 5; })) << "the bar has the song's length";
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));
        QTest::mouseMove(bar, pastTheEnd);
        // The song has run into its end; the hand goes on dragging there a moment.
        ASSERT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpStopped; }));
        QTest::mouseMove(bar, pastTheEnd + QPoint(5, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, pastTheEnd + QPoint(5, 0));
        ASSERT_TRUE(sink.waitForSilence(20));
        ASSERT_TRUE(tickUntil([&] { return w.dur2.Caption() == "00:06"; }));
        EXPECT_EQ(w.player.PlayState(), media::mpStopped);

        QTest::keyClick(w.widget(), Qt::Key_P, Qt::ControlModifier);

        ASSERT_TRUE(sink.waitForSound(20)) << "Play is heard";
        EXPECT_EQ(w.player.PlayState(), media::mpPlaying);
        EXPECT_LT(w.player.CurrentPosition(), 3.0) << "from the beginning";
    }
}

}  // namespace
