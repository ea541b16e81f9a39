#include "media/media_player.h"
#include "media/mpv_options.h"
#include "media_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace media;
using media_testing::fixture;
using media_testing::runFor;
using media_testing::waitFor;

namespace {

class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { media::setAudioOutputForTests("null"); }
    void TearDown() override { media::setAudioOutputForTests({}); }
};

TEST_F(MediaPlayerTest, OpensALocalFileBeforeTheWriteReturns) {
    MediaPlayer player;
    EXPECT_EQ(player.PlayState(), mpClosed);
    EXPECT_LE(player.Duration(), 0.0);

    // What the MP3 window does on a click in its list: Stop, FileName, Play, then it reads
    // PlayState at once.
    player.Stop();
    QElapsedTimer timer;
    timer.start();
    player.setFileName(fixture("tone3s.mp3"));
    EXPECT_LT(timer.elapsed(), 300);
    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_NEAR(player.Duration(), 3.0, 0.1);
    EXPECT_EQ(player.FileName(), fixture("tone3s.mp3"));
    EXPECT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.2; }));
    EXPECT_EQ(player.PlayState(), mpPlaying);
}

TEST_F(MediaPlayerTest, PauseSeekStopAndClose) {
    MediaPlayer player;
    player.setFileName(fixture("tone3s.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.2; }));

    player.Pause();
    EXPECT_EQ(player.PlayState(), mpPaused);
    runFor(150);
    const double pausedAt = player.CurrentPosition();
    runFor(300);
    EXPECT_NEAR(player.CurrentPosition(), pausedAt, 0.03);
    EXPECT_EQ(player.PlayState(), mpPaused);

    player.setCurrentPosition(2.0);
    EXPECT_NEAR(player.CurrentPosition(), 2.0, 0.001);
    runFor(300);
    EXPECT_NEAR(player.CurrentPosition(), 2.0, 0.001);

    // libmpv went there: the sound goes on from about two seconds, not from where it paused.
    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_TRUE(waitFor([&] { return player.CurrentPosition() > 2.2; }));
    EXPECT_LT(player.CurrentPosition(), 2.6);

    player.Stop();
    EXPECT_EQ(player.PlayState(), mpStopped);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    runFor(300);
    EXPECT_EQ(player.PlayState(), mpStopped);
    EXPECT_NEAR(player.CurrentPosition(), 0.0, 0.01);
    EXPECT_NEAR(player.Duration(), 3.0, 0.1);

    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.1; }));

    player.setFileName("");
    EXPECT_EQ(player.PlayState(), mpClosed);
    EXPECT_EQ(player.FileName(), "");
    EXPECT_LE(player.Duration(), 0.0);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    runFor(200);
    EXPECT_EQ(player.PlayState(), mpClosed);
}

TEST_F(MediaPlayerTest, SeeksStayWithinTheFile) {
    MediaPlayer player;
    player.setAutoStart(false);
    player.setFileName(fixture("tone3s.mp3"));
    player.setCurrentPosition(-5.0);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    player.setCurrentPosition(99.0);
    EXPECT_NEAR(player.CurrentPosition(), player.Duration(), 0.001);
}

TEST_F(MediaPlayerTest, AutoStartOffWaitsForPlay) {
    MediaPlayer player;
    player.setAutoStart(false);
    player.setFileName(fixture("tone3s.mp3"));
    EXPECT_EQ(player.PlayState(), mpStopped);
    EXPECT_NEAR(player.Duration(), 3.0, 0.1);
    runFor(300);
    EXPECT_NEAR(player.CurrentPosition(), 0.0, 0.001);
    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.1; }));
}

TEST_F(MediaPlayerTest, EndOfFileStopsAndPlayStartsAgain) {
    MediaPlayer player;
    player.setFileName(fixture("tone1s.mp3"));
    ASSERT_EQ(player.PlayState(), mpPlaying);
    ASSERT_TRUE(waitFor([&] { return player.PlayState() == mpStopped; }, 4000));
    EXPECT_NEAR(player.CurrentPosition(), player.Duration(), 0.1);

    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_LT(player.CurrentPosition(), 0.1);
    runFor(300);
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_GT(player.CurrentPosition(), 0.1);
    EXPECT_LT(player.CurrentPosition(), 0.9);
}

TEST_F(MediaPlayerTest, ANewFileReplacesTheOldOne) {
    MediaPlayer player;
    player.setFileName(fixture("tone3s.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.3; }));
    player.Stop();
    player.setFileName(fixture("tone1s.mp3"));
    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_NEAR(player.Duration(), 1.0, 0.1);
    EXPECT_LT(player.CurrentPosition(), 0.2);
    // The same file again starts from its beginning, with its duration known at once.
    runFor(200);
    player.setFileName(fixture("tone1s.mp3"));
    EXPECT_NEAR(player.Duration(), 1.0, 0.1);
    EXPECT_LT(player.CurrentPosition(), 0.1);
}

TEST_F(MediaPlayerTest, BadInputLeavesNothingOpen) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.mp3");
    const QString empty = dir.filePath("empty.mp3");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes(20000, '\0');
        QRandomGenerator generator(7);
        for (char& b : bytes) b = static_cast<char>(generator.bounded(256));
        file.write(bytes);
        QFile emptyFile(empty);
        ASSERT_TRUE(emptyFile.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("folder");
    QFile::copy(fixture("tone1s.mp3"), dir.filePath("folder/inside.mp3"));

    const QStringList names{garbage, empty, dir.filePath("folder"), dir.filePath("missing.mp3"),
                            "http://host:82:82/x", "lavfi://sine", dir.filePath("bad.asx")};
    QFile badList(dir.filePath("bad.asx"));
    ASSERT_TRUE(badList.open(QIODevice::WriteOnly));
    badList.write("<asx><entry><title>no ref</title></asx");
    badList.close();

    MediaPlayer player;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QElapsedTimer timer;
        timer.start();
        player.setFileName(name);
        EXPECT_LT(timer.elapsed(), 400);
        EXPECT_EQ(player.FileName(), name);
        EXPECT_TRUE(waitFor([&] { return player.PlayState() == mpClosed; }, 2000));
        player.Play();
        runFor(100);
        EXPECT_EQ(player.PlayState(), mpClosed);
        EXPECT_LE(player.Duration(), 0.0);
    }
    // Nothing stuck: a good file still plays.
    player.setFileName(fixture("tone1s.mp3"));
    EXPECT_EQ(player.PlayState(), mpPlaying);
}

TEST_F(MediaPlayerTest, BlanksAroundThePathAreTrimmed) {
    MediaPlayer player;
    player.setFileName("  " + fixture("tone1s.mp3") + " \t");
    EXPECT_EQ(player.FileName(), fixture("tone1s.mp3"));
    EXPECT_EQ(player.PlayState(), mpPlaying);
}

TEST_F(MediaPlayerTest, ALocalPlaylistPlaysItsFirstFile) {
    QTemporaryDir dir;
    QFile::copy(fixture("tone3s.mp3"), dir.filePath("song.mp3"));
    QFile list(dir.filePath("songs.wpl"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("<?wpl version=\"1.0\"?><smil><body><seq><media src=\"missing.mp3\"/><media src=\"song.mp3\"/>"
               "</seq></body></smil>");
    list.close();

    MediaPlayer player;
    player.setFileName(dir.filePath("songs.wpl"));
    EXPECT_EQ(player.PlayState(), mpWaiting);
    EXPECT_TRUE(waitFor([&] { return player.PlayState() == mpPlaying; }));
    EXPECT_NEAR(player.Duration(), 3.0, 0.1);
}

TEST(MediaPlayerVolume, HundredthsOfADecibelOnLibmpvsCubicScale) {
    struct Case {
        int volume;
        double percent;
    };
    for (const Case c : {Case{0, 100.0}, Case{-600, 79.43}, Case{-2500, 38.31}, Case{-6000, 10.0},
                         Case{-10000, 0.0}, Case{-20000, 0.0}, Case{500, 100.0}}) {
        SCOPED_TRACE(c.volume);
        EXPECT_NEAR(mpvVolumeForHundredthsOfDecibel(c.volume), c.percent, 0.01);
    }
    MediaPlayer player;
    EXPECT_EQ(player.Volume(), 0);
    player.setVolume(-600);
    EXPECT_EQ(player.Volume(), -600);
    player.setVolume(-30000);
    EXPECT_EQ(player.Volume(), -10000);
    player.setVolume(12);
    EXPECT_EQ(player.Volume(), 0);
    player.setMute(true);
    EXPECT_TRUE(player.Mute());
}

}  // namespace
