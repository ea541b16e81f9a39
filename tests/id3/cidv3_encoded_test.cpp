// MP3 files made by the real encoders: the object reports the bit rate, sample rate and channel
// mode they were made with, the VBR frame count, and its tag survives the encoder's own data.
#include "cIDV3.h"
#include "mp3_files.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Every test here fails at once, before its body runs, when ffmpeg or lame cannot be found. tone()
// and lame() reuse the fixed names tone.wav and lame.mp3 in the temporary folder, so each call
// overwrites what the last one made.
class EncodedFile : public mp3test::TempFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(mp3test::haveProgram("ffmpeg")) << "ffmpeg is part of the set-up";
        ASSERT_TRUE(mp3test::haveProgram("lame")) << "lame is part of the set-up";
    }

    // Ten seconds of a stereo tone as a WAV file, the encoders' source.
    QString tone(int seconds = 10) {
        // The WAV is rebuilt on every call; ffmpeg's -y lets it overwrite the file from an earlier
        // call instead of stopping to ask.
        const QString wav = path(QStringLiteral("tone.wav"));
        // ffmpeg's lavfi source makes a 440 Hz sine at 44100 Hz, and -ac 2 makes it stereo, so the
        // lame cases can pick their own channel mode and resample rate. The result of runProgram
        // is ignored here; a failed run shows up later as wrong frame facts.
        mp3test::runProgram(
            QStringLiteral("ffmpeg"),
            {"-v", "error", "-y", "-f", "lavfi", "-i",
             QStringLiteral("sine=frequency=440:duration=%1:sample_rate=44100").arg(seconds), "-ac", "2", wav});
        return wav;
    }

    QString lame(const QStringList& options) {
        const QString mp3 = path(QStringLiteral("lame.mp3"));
        // The options come between --quiet and the two paths, because lame takes the input and
        // output file last.
        mp3test::runProgram(QStringLiteral("lame"), QStringList{"--quiet"} + options + QStringList{tone(), mp3});
        return mp3;
    }
};

TEST_F(EncodedFile, FfmpegConstantBitRateWithItsId3v2Tag) {
    const QString mp3 = path(QStringLiteral("ffmpeg.mp3"));
    ASSERT_TRUE(mp3test::runProgram(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=5", "-ar", "44100", "-ac", "2", "-c:a",
         "libmp3lame", "-b:a", "128k", "-metadata", "title=From the encoder", mp3}));
    // Only the first three bytes are checked. They show that the header search had to skip an
    // ID3v2 tag to reach the first frame.
    ASSERT_TRUE(read(mp3).startsWith("ID3"));  // the header lies behind an ID3v2 tag

    cIDV3 tag;
    tag.setFilename(mp3);
    EXPECT_EQ(tag.MpegVersion(), 1);
    EXPECT_EQ(tag.LayerVersion(), 3);
    EXPECT_EQ(tag.Kbits(), 128);
    EXPECT_EQ(tag.Hz(), 44100);
    EXPECT_EQ(tag.Channels(), 2);
    // FileBytes is the whole file, ID3v2 tag included, not only the audio frames.
    EXPECT_EQ(tag.FileBytes(), QFile(mp3).size());
    EXPECT_EQ(tag.Seconds(), 5);
    EXPECT_EQ(tag.Frames(), 0);  // constant bit rate: the encoder writes "Info", not "Xing"
}

TEST_F(EncodedFile, LameBitRatesSampleRatesAndModes) {
    struct Case {
        QStringList options;
        int kbits;
        int hz;
        const char* mode;
        int channels;
    };
    // Each row pairs lame's options with what the header must report. Mono ("-m m") is the only
    // mode with one channel; stereo, joint stereo and dual channel all report two.
    const Case cases[] = {
        {{"-b", "192", "--resample", "48", "-m", "s"}, 192, 48000, "Stereo", 2},
        {{"-b", "64", "--resample", "32", "-m", "m"}, 64, 32000, "Single Channel", 1},
        {{"-b", "320", "--resample", "44.1", "-m", "j"}, 320, 44100, "Joint Stereo", 2},
        {{"-b", "96", "--resample", "44.1", "-m", "d"}, 96, 44100, "Dual Channel", 2},
    };
    for (const auto& c : cases) {
        const QString mp3 = lame(c.options);
        cIDV3 tag;
        tag.setFilename(mp3);
        SCOPED_TRACE(c.options.join(' ').toStdString());
        EXPECT_EQ(tag.Kbits(), c.kbits);
        EXPECT_EQ(tag.Hz(), c.hz);
        EXPECT_EQ(tag.Mode(), QString::fromLatin1(c.mode));
        EXPECT_EQ(tag.Channels(), c.channels);
        // Seconds is the integer result of FileBytes*8/kbits/1000. For example, 240000 bytes at
        // 192 kbit/s give 1920000/192 = 10000, then /1000 = 10.
        EXPECT_EQ(tag.Seconds(), tag.FileBytes() * 8 / c.kbits / 1000);
        // Encoder padding and the integer division let the length come out as 9 or 10 for a
        // ten-second tone.
        EXPECT_GE(tag.Seconds(), 9);
        EXPECT_LE(tag.Seconds(), 10);
    }
}

TEST_F(EncodedFile, VariableBitRateFrameCount) {
    cIDV3 tag;
    // -V 2 makes a variable bit rate file, and lame writes a "Xing" frame count into it, unlike
    // the constant rate files above.
    tag.setFilename(lame({"-V", "2", "-m", "j"}));
    // Ten seconds at 44100 Hz are 383 frames of 1152 samples, plus the encoder's padding.
    EXPECT_GE(tag.Frames(), 383);
    EXPECT_LE(tag.Frames(), 390);
    // The frame count must also appear in the summary text, in the form "kbit, N frames".
    EXPECT_NE(tag.InfoString().indexOf(QStringLiteral("kbit, %1 frames").arg(tag.Frames())), -1);
}

TEST_F(EncodedFile, TagWrittenIntoARealFileReadsBackAndKeepsTheAudio) {
    const QString mp3 = lame({"-b", "128"});
    const QByteArray audio = read(mp3);
    cIDV3 tag;
    tag.setFilename(mp3);
    // The fresh lame output must have no ID3v1 trailer, so WriteTag here has to append one rather
    // than replace one.
    ASSERT_FALSE(tag.HasTag());
    tag.setTitle(QStringLiteral("Kaadhal"));
    tag.setArtist(QStringLiteral("Tunewell"));
    tag.setGenre(13);
    ASSERT_TRUE(tag.WriteTag());

    // The old bytes must still form the start of the file; the tag may only add bytes after them.
    EXPECT_TRUE(read(mp3).startsWith(audio));
    cIDV3 reloaded;
    reloaded.setFilename(mp3);
    EXPECT_TRUE(reloaded.HasTag());
    EXPECT_EQ(reloaded.Title(), QStringLiteral("Kaadhal"));
    EXPECT_EQ(reloaded.Artist(), QStringLiteral("Tunewell"));
    EXPECT_EQ(reloaded.Genre(), 13);
    // The header is still read from the first frame after the write, so the appended trailer does
    // not disturb the frame search.
    EXPECT_EQ(reloaded.Kbits(), 128);

    // The encoder's tools read the same tag.
    QProcess probe;
    // ffprobe reads the same file on its own. Genre number 13 must come back by name as "Pop".
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format_tags=title,artist,genre", "-of",
                                            "default=noprint_wrappers=1", mp3});
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("TAG:title=Kaadhal"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("TAG:artist=Tunewell"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("TAG:genre=Pop"))) << out.toStdString();
}

}  // namespace
