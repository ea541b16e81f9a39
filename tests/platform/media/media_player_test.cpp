#include "media/media_player.h"
#include "busy_machine.h"
#include "media/media_testing.h"
#include "media_test_support.h"
#include "runtime/file_names.h"
#include "temporary_folder.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace media;
using media_testing::fixture;
using media_testing::runFor;
using media_testing::waitFor;

namespace {

class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { media::testing::setAudioOutput("null"); }
    void TearDown() override { media::testing::setAudioOutput({}); }
};

TEST_F(MediaPlayerTest, OpensALocalFileBeforeTheWriteReturns) {
    MediaPlayer player;
    EXPECT_EQ(player.PlayState(), mpClosed);
    EXPECT_LE(player.Duration(), 0.0);

    // What the MP3 window does on a click in its list: Stop, FileName, Play, then it reads
    // PlayState at once.
    player.Stop();
    player.setFileName(fixture("tone3s.mp3"));
    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_NEAR(player.Duration(), 3.0, 0.1);
    EXPECT_EQ(player.FileName(), fixture("tone3s.mp3"));
    EXPECT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.2; }));
    EXPECT_EQ(player.PlayState(), mpPlaying);
}

// The same click, song after song, on a busy two-core machine: however long libmpv takes to
// load a song there, PlayState reads 2 right after Play (the window shows the title only then).
TEST_F(MediaPlayerTest, TheMp3WindowsClickReadsPlayingOnABusyMachine) {
    const media_testing::BusyTwoCores busy;
    MediaPlayer player;
    for (int click = 0; click < 12; ++click) {
        SCOPED_TRACE(click);
        const bool longSong = click % 2 == 0;
        player.Stop();
        player.setFileName(fixture(longSong ? "tone3s.mp3" : "tone1s.mp3"));
        player.Play();
        EXPECT_EQ(player.PlayState(), mpPlaying);
        EXPECT_NEAR(player.Duration(), longSong ? 3.0 : 1.0, 0.1);
        QCoreApplication::processEvents();
    }
}

TEST_F(MediaPlayerTest, PauseSeekStopAndClose) {
    MediaPlayer player;
    player.setFileName(fixture("tone3s.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.2; }));

    player.Pause();
    EXPECT_EQ(player.PlayState(), mpPaused);
    // The pause lands when libmpv gets to it: a busy machine may take a while. It has landed
    // once the position has stood still over three readings in a row.
    double pausedAt = -1;
    int stillReadings = 0;
    ASSERT_TRUE(waitFor([&] {
        runFor(150);
        stillReadings = player.CurrentPosition() == pausedAt ? stillReadings + 1 : 0;
        pausedAt = player.CurrentPosition();
        return stillReadings >= 3;
    }));
    runFor(300);
    EXPECT_NEAR(player.CurrentPosition(), pausedAt, 0.03);
    EXPECT_EQ(player.PlayState(), mpPaused);

    player.setCurrentPosition(2.0);
    EXPECT_NEAR(player.CurrentPosition(), 2.0, 0.001);
    runFor(300);
    EXPECT_NEAR(player.CurrentPosition(), 2.0, 0.001);

    // libmpv went there: the sound goes on from two seconds, not from where it paused.
    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    double lowest = 2.0;
    EXPECT_TRUE(waitFor([&] {
        lowest = std::min(lowest, player.CurrentPosition());
        return player.CurrentPosition() > 2.2;
    }));
    EXPECT_GT(lowest, 1.99);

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

// A paused output reports the position less the sound it holds ahead (about 0.2 s): a player
// paused right after a seek, before it has landed, stands where it was sent, and goes on from
// there.
TEST_F(MediaPlayerTest, PausedRightAfterASeekItStandsAtItsTarget) {
    MediaPlayer player;
    player.setFileName(fixture("tone3s.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.1; }));
    player.setCurrentPosition(2.0);
    player.Pause();
    double lowest = 2.0;
    runFor(400, [&] { lowest = std::min(lowest, player.CurrentPosition()); });
    EXPECT_EQ(player.PlayState(), mpPaused);
    EXPECT_NEAR(player.CurrentPosition(), 2.0, 0.01);
    EXPECT_GT(lowest, 1.99);

    player.Play();
    EXPECT_TRUE(waitFor([&] {
        lowest = std::min(lowest, player.CurrentPosition());
        return player.CurrentPosition() > 2.1;
    }));
    EXPECT_GT(lowest, 1.99);
}

// A file that played to its end has stopped: moving its position (the MP3 window's seek bar) leaves
// it stopped at the new place, and Play goes on from there.
TEST_F(MediaPlayerTest, ASeekAfterTheEndLeavesItStoppedThere) {
    MediaPlayer player;
    player.setFileName(fixture("tone1s.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.PlayState() == mpStopped; }, 15000));

    player.setCurrentPosition(0.3);
    EXPECT_EQ(player.PlayState(), mpStopped);
    runFor(300);
    EXPECT_EQ(player.PlayState(), mpStopped);
    EXPECT_NEAR(player.CurrentPosition(), 0.3, 0.01);

    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    double lowest = 0.3;
    EXPECT_TRUE(waitFor([&] {
        lowest = std::min(lowest, player.CurrentPosition());
        return player.CurrentPosition() > 0.35 || player.PlayState() != mpPlaying;
    }));
    EXPECT_GT(player.CurrentPosition(), 0.35);
    EXPECT_GT(lowest, 0.29);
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
    ASSERT_TRUE(waitFor([&] { return player.PlayState() == mpStopped; }, 15000));
    EXPECT_NEAR(player.CurrentPosition(), player.Duration(), 0.1);

    player.Play();
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_LT(player.CurrentPosition(), 0.1);
    EXPECT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.1; }));
    EXPECT_EQ(player.PlayState(), mpPlaying);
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

    const QStringList names{garbage,
                            empty,
                            dir.filePath("folder"),
                            dir.filePath("missing.mp3"),
                            "http://host:82:82/x",
                            "lavfi://sine",
                            dir.filePath("bad.asx"),
                            dir.filePath("none.m3u")};
    QFile badList(dir.filePath("bad.asx"));
    ASSERT_TRUE(badList.open(QIODevice::WriteOnly));
    badList.write("<asx><entry><title>no ref</title></asx");
    badList.close();
    // A list libmpv reads itself, with no entry in it.
    QFile noEntries(dir.filePath("none.m3u"));
    ASSERT_TRUE(noEntries.open(QIODevice::WriteOnly));
    noEntries.write("#EXTM3U\n# nothing here\n");
    noEntries.close();

    MediaPlayer player;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        player.setFileName(name);
        EXPECT_EQ(player.FileName(), name);
        EXPECT_TRUE(waitFor([&] { return player.PlayState() == mpClosed; }, 15000));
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

// A song whose name is not UTF-8, as the file list gives it back: it opens by its real bytes.
TEST_F(MediaPlayerTest, ASongNamedInLatin1Plays) {
    testing_support::TemporaryFolder dir;
    QFile song(fixture("tone1s.mp3"));
    ASSERT_TRUE(song.open(QIODevice::ReadOnly));
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xe9.mp3";
    const int fd = ::open(bytes.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray sound = song.readAll();
    ASSERT_EQ(::write(fd, sound.constData(), sound.size()), sound.size());
    ::close(fd);

    MediaPlayer player;
    player.setFileName(rt::decodeFileName(bytes));
    EXPECT_EQ(player.PlayState(), mpPlaying);
    EXPECT_NEAR(player.Duration(), 1.0, 0.1);
    EXPECT_TRUE(waitFor([&] { return player.CurrentPosition() > 0.1; }));
}

TEST_F(MediaPlayerTest, ALocalPlaylistPlaysItsFirstFile) {
    QTemporaryDir dir;
    QFile::copy(fixture("tone3s.mp3"), dir.filePath("song.mp3"));
    QFile list(dir.filePath("songs.wpl"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(
        "<?wpl version=\"1.0\"?><smil><body><seq><media src=\"missing.mp3\"/><media src=\"song.mp3\"/>"
        "</seq></body></smil>");
    list.close();

    MediaPlayer player;
    player.setFileName(dir.filePath("songs.wpl"));
    EXPECT_EQ(player.PlayState(), mpWaiting);
    // Read asynchronously: the duration may come a moment after the sound.
    EXPECT_TRUE(waitFor([&] { return player.PlayState() == mpPlaying && player.Duration() > 0; }));
    EXPECT_NEAR(player.Duration(), 3.0, 0.1);
}

// Old collections hold names that are not UTF-8: a local playlist named so, and one that names
// its song so (a Latin-1 byte in a line, as such a playlist was saved), both play the song.
TEST_F(MediaPlayerTest, LocalPlaylistsNamedOrNamingInBytesThatAreNotUtf8Play) {
    testing_support::TemporaryFolder dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const auto writeRaw = [&](const QByteArray& name, const QByteArray& bytes) {
        const int fd = ::open((folder + "/" + name).constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
        ::close(fd);
    };
    QFile song(fixture("tone3s.mp3"));
    ASSERT_TRUE(song.open(QIODevice::ReadOnly));
    const QByteArray sound = song.readAll();
    writeRaw("song.mp3", sound);
    writeRaw("caf\xe9.mp3", sound);

    const struct {
        QByteArray list;
        QByteArray contents;
    } cases[] = {
        {"bad\xff\xfe.ram", "missing.mp3\nsong.mp3\n"},
        {"latin1.ram", "missing.mp3\ncaf\xe9.mp3\n"},
        {"latin1.wpl", "<smil><body><seq><media src=\"caf\xe9.mp3\"/></seq></body></smil>"},
        {"latin1.asx", "[Reference]\r\nRef1=missing.mp3\r\nRef2=caf\xe9.mp3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        writeRaw(c.list, c.contents);
        MediaPlayer player;
        player.setFileName(rt::decodeFileName(folder + "/" + c.list));
        EXPECT_TRUE(waitFor([&] { return player.PlayState() == mpPlaying && player.Duration() > 0; }));
        EXPECT_NEAR(player.Duration(), 3.0, 0.1);
    }
}

// The loudest sample of a WAV file that libmpv's file output has finished (its header holds the
// real data length only once the output is closed); nullopt until then.
std::optional<double> peakOfFinishedWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray wav = file.readAll();
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    const qsizetype fmt = wav.indexOf("fmt ");
    const qsizetype data = wav.indexOf("data");
    if (fmt < 0 || data < 0 || wav.size() < data + 8 || u32(data + 4) != quint32(wav.size() - data - 8))
        return std::nullopt;
    quint16 format = u16(fmt + 8);
    if (format == 0xFFFE) format = u16(fmt + 32);  // the extensible form names it in its sub-format
    const quint16 bits = u16(fmt + 22);
    double peak = 0;
    for (qsizetype at = data + 8; at + bits / 8 <= wav.size(); at += bits / 8) {
        double sample = 0;
        if (format == 3 && bits == 32)
            sample = qFromLittleEndian<float>(wav.constData() + at);
        else if (format == 1 && bits == 16)
            sample = qint16(u16(at)) / 32768.0;
        else if (format == 1 && bits == 32)
            sample = qint32(u32(at)) / 2147483648.0;
        else
            ADD_FAILURE() << "sample format " << format << "/" << bits;
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// What libmpv really sends out: -600 hundredths of a decibel (the MP3 window's stored volume)
// is half the amplitude, -2500 (its quietest) 10^(-25/20), -10000 silence.
TEST(MediaPlayerVolume, TheOutputFollowsTheDecibels) {
    // libmpv's file output writes "audiodump.wav" into the working folder.
    struct FileOutputInFolder {
        QString previousFolder = QDir::currentPath();
        explicit FileOutputInFolder(const QString& folder) {
            media::testing::setAudioOutput("pcm");
            QDir::setCurrent(folder);
        }
        ~FileOutputInFolder() {
            QDir::setCurrent(previousFolder);
            media::testing::setAudioOutput({});
        }
    };
    QTemporaryDir dir;
    const FileOutputInFolder output(dir.path());
    ASSERT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    const QString wav = dir.filePath("audiodump.wav");
    std::map<int, double> peaks;
    for (const int volume : {0, -600, -2500, -10000}) {
        {
            MediaPlayer player;
            player.setVolume(volume);
            player.setFileName(fixture("tone1s.mp3"));
            ASSERT_TRUE(waitFor([&] { return player.PlayState() == mpStopped; }, 15000)) << volume;
        }
        std::optional<double> peak;
        EXPECT_TRUE(waitFor([&] { return (peak = peakOfFinishedWav(wav)).has_value(); }, 15000)) << volume;
        peaks[volume] = peak.value_or(-1);
        QFile::remove(wav);
    }
    ASSERT_GT(peaks[0], 0.05);
    EXPECT_NEAR(peaks[-600] / peaks[0], 0.501, 0.01);
    EXPECT_NEAR(peaks[-2500] / peaks[0], 0.0562, 0.002);
    EXPECT_EQ(peaks[-10000], 0.0);
}

TEST(MediaPlayerVolume, HundredthsOfADecibelOnLibmpvsCubicScale) {
    struct Case {
        int volume;
        double percent;
    };
    for (const Case c : {Case{0, 100.0}, Case{-600, 79.43}, Case{-2500, 38.31}, Case{-6000, 10.0}, Case{-10000, 0.0},
                         Case{-20000, 0.0}, Case{500, 100.0}}) {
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
