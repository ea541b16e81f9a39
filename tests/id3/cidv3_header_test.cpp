// The frame facts: the search for the first MPEG-1 Layer III header, its fields, the "Xing"
// frame count, the playing time and the summary text, on files built byte by byte.
#include "cIDV3.h"
#include "mp3_files.h"
#include "test_support.h"

#include <QFile>
#include <gtest/gtest.h>

using mp3test::filler;

namespace {

// Builds each test file in the temporary folder, either fully written out or grown to a size
// without writing its bytes.
class FrameFile : public mp3test::TempFolder {
protected:
    // `header` placed at `offset` in a file of `size` bytes of sync-free filler.
    QString frameAt(qsizetype offset, const QByteArray& header, qsizetype size = 10000) {
        QByteArray bytes = filler(size, 11);
        // replace() with a run of equal length overwrites in place, so the file stays exactly
        // `size` bytes long.
        bytes.replace(offset, header.size(), header);
        return write(QStringLiteral("frame.mp3"), bytes);
    }
    // A sparse file of `size` bytes that starts with `header`.
    QString largeFile(qint64 size, const QByteArray& header) {
        const QString file = write(QStringLiteral("large.mp3"), header);
        QFile out(file);
        // resize() extends the file with zero bytes after the header. This reaches sizes up to 2
        // GiB without writing them.
        EXPECT_TRUE(out.resize(size));
        return file;
    }
};

const QByteArray Header128 = QByteArray::fromHex("FFFB9064");  // 128 kbit/s, 44100 Hz, joint stereo

TEST_F(FrameFile, DecodesEveryFieldOfTheHeader) {
    struct Case {
        const char* header;
        int kbits;
        int hz;
        const char* mode;
        int channels;
        const char* crcs;
        const char* privateBit;
        const char* copyrighted;
        const char* original;
        const char* emphasis;
    };
    // The last two rows show that an unusable rate index yields 0: free format (bitrate index 0)
    // and bitrate index 15 give 0 kbit/s, and sample rate index 3 gives 0 Hz. The header is still
    // accepted as MPEG-1 Layer III.
    const Case cases[] = {
        {"FFFB9064", 128, 44100, "Joint Stereo", 2, "No", "No", "No", "Yes", "None"},
        {"FFFA9064", 128, 44100, "Joint Stereo", 2, "Yes", "No", "No", "Yes", "None"},
        {"FFFBE6C3", 320, 48000, "Single Channel", 1, "No", "No", "No", "No", "CCITT J 17"},
        {"FFFB198D", 32, 32000, "Dual Channel", 2, "No", "Yes", "Yes", "Yes", "50/15"},
        {"FFFB0C02", 0, 0, "Stereo", 2, "No", "No", "No", "No", "Reserved"},  // free format, rate index 3
        {"FFFBF000", 0, 44100, "Stereo", 2, "No", "No", "No", "No", "None"},  // bitrate index 15
    };
    for (const auto& c : cases) {
        cIDV3 tag;
        tag.setFilename(frameAt(0, QByteArray::fromHex(c.header)));
        SCOPED_TRACE(c.header);
        EXPECT_EQ(tag.MpegVersion(), 1);
        EXPECT_EQ(tag.LayerVersion(), 3);
        EXPECT_EQ(tag.Kbits(), c.kbits);
        EXPECT_EQ(tag.Hz(), c.hz);
        EXPECT_EQ(tag.Mode(), QString::fromLatin1(c.mode));
        EXPECT_EQ(tag.Channels(), c.channels);
        EXPECT_EQ(tag.CRCs(), QString::fromLatin1(c.crcs));
        EXPECT_EQ(tag.PrivateBit(), QString::fromLatin1(c.privateBit));
        EXPECT_EQ(tag.Copyrighted(), QString::fromLatin1(c.copyrighted));
        EXPECT_EQ(tag.Original(), QString::fromLatin1(c.original));
        EXPECT_EQ(tag.Emphasis(), QString::fromLatin1(c.emphasis));
        // None of these files carries a "Xing" tag, so the frame count stays 0.
        EXPECT_EQ(tag.Frames(), 0);
    }
}

TEST_F(FrameFile, SearchFindsTheFirstMpeg1Layer3HeaderInTheFirst5000Bytes) {
    const QByteArray header320 = QByteArray::fromHex("FFFBE6C3");
    struct Case {
        const char* name;
        QByteArray bytes;
        int kbits;  // 0: no header accepted
    };
    // The lambda takes the bytes by value, so `plain` stays unchanged for every case.
    const auto place = [](QByteArray bytes, qsizetype offset, const QByteArray& part) {
        return bytes.replace(offset, part.size(), part);
    };
    const QByteArray plain = filler(10000, 4);
    // The 4999/5000 pair shows that the search window limits where a header may start, not where
    // it ends. MPEG-2 and Layer II headers are passed over for a later Layer III header. In "lone
    // FF", the second FF must be tried as the start of a sync. A final FF must not cause a read
    // past the end of the file.
    const Case cases[] = {
        {"at 0", place(plain, 0, Header128), 128},
        {"at 4999", place(plain, 4999, Header128), 128},
        {"at 5000", place(plain, 5000, Header128), 0},
        {"first of two", place(place(plain, 10, header320), 2000, Header128), 320},
        {"MPEG-2 skipped", place(place(plain, 0, QByteArray::fromHex("FFF39064")), 300, header320), 320},
        {"Layer II skipped", place(place(plain, 0, QByteArray::fromHex("FFFD9064")), 300, header320), 320},
        {"sync after a lone FF", place(plain, 0, QByteArray::fromHex("FFFFFBE6C3")), 320},
        {"FF as the last byte", filler(100) + char(0xFF), 0},
        {"empty", QByteArray(), 0},
    };
    for (const auto& c : cases) {
        cIDV3 tag;
        tag.setFilename(write(QStringLiteral("search.mp3"), c.bytes));
        EXPECT_EQ(tag.Kbits(), c.kbits) << c.name;
        // When no header is accepted, MpegVersion reads 0 rather than 1.
        EXPECT_EQ(tag.MpegVersion(), c.kbits ? 1 : 0) << c.name;
        // The file size is reported whether or not a header was found.
        EXPECT_EQ(tag.FileBytes(), c.bytes.size()) << c.name;
    }
}

TEST_F(FrameFile, XingFrameCountAt36BytesIntoTheFrame) {
    struct Case {
        const char* name;
        qsizetype tagOffset;
        QByteArray letters;
        const char* count;
        int32_t frames;
    };
    // The count is read as a big-endian 32-bit number, so 00001A2B gives 6699. A count with the
    // top bit set gives 0, as does any other name, a lower-case name or a name one byte off.
    const Case cases[] = {
        {"Xing", 36, "Xing", "00001A2B", 6699},
        {"largest count", 36, "Xing", "7FFFFFFF", 2147483647},
        {"count beyond 31 bits", 36, "Xing", "80000000", 0},
        {"count zero", 36, "Xing", "00000000", 0},
        {"other name", 36, "Info", "00001A2B", 0},
        {"lower case", 36, "xing", "00001A2B", 0},
        {"one byte off", 35, "Xing", "00001A2B", 0},
    };
    for (const auto& c : cases) {
        // A 64-byte frame is placed at offset 700. This shows that the 36 is counted from the
        // header, not from the start of the file.
        QByteArray frame = Header128 + QByteArray(60, '\0');
        frame.replace(c.tagOffset, 4, c.letters);
        // The count sits at 44: the name takes 36 to 39, and four more bytes come before the
        // count.
        frame.replace(44, 4, QByteArray::fromHex(c.count));
        cIDV3 tag;
        tag.setFilename(frameAt(700, frame));
        EXPECT_EQ(tag.Frames(), c.frames) << c.name;
        EXPECT_EQ(tag.Kbits(), 128) << c.name;
    }

    // The file ends inside the count: no count.
    cIDV3 tag;
    // 4 + 32 bytes put "Xing" at 36 to 39, and 6 more bytes end the file at 46. The count would
    // need bytes 44 to 47.
    tag.setFilename(write(QStringLiteral("cut.mp3"), Header128 + QByteArray(32, '\0') + "Xing" + QByteArray(6, '\0')));
    EXPECT_EQ(tag.Frames(), 0);
    EXPECT_EQ(tag.Kbits(), 128);
}

TEST_F(FrameFile, SummaryOfA4000000ByteFileAt128Kbit) {
    cIDV3 tag;
    tag.setFilename(frameAt(0, Header128, 4000000));
    EXPECT_EQ(tag.FileBytes(), 4000000);
    // 4000000 bytes * 8 = 32000000 bits; / 128 = 250000; / 1000 = 250 seconds.
    EXPECT_EQ(tag.Seconds(), 250);
    // The lines are joined by CR LF, with none after the last line. The frame count is 0 because
    // the file has no "Xing" tag.
    EXPECT_EQ(tag.InfoString(), QStringLiteral("Size: 4000000 bytes\r\n"
                                               "Length: 250 seconds\r\n"
                                               "MPEG 1.0 layer 3\r\n"
                                               "128kbit, 0 frames\r\n"
                                               "44100hz Joint Stereo\r\n"
                                               "Private: No\r\n"
                                               "CRCs: No\r\n"
                                               "Copyrighted: No\r\n"
                                               "Original: Yes\r\n"
                                               "Emphasis: None"));

    // The same object is loaded again. A free-format header with rate index 3 must give "0hz" on
    // the fifth line.
    tag.setFilename(frameAt(0, QByteArray::fromHex("FFFB0C02")));
    EXPECT_TRUE(tag.InfoString().split(QStringLiteral("\r\n")).value(4).startsWith(QStringLiteral("0hz Stereo")));
}

TEST_F(FrameFile, PlayingTimeFromLengthAndBitRate) {
    struct Case {
        qint64 size;
        const char* header;
        int32_t fileBytes;
        int16_t seconds;
    };
    // 1000000*8/32/1000 = 250. 268435455*8 = 2147483640 still fits in 32 bits, while 2^28*8 = 2^31
    // does not, so Seconds is 0. 130000000 bytes at 32 kbit/s give 32500, but 140000000 give
    // 35000, which is past 32767, so 0. A length past 32 bits gives FileBytes 0, yet the header is
    // still found.
    const Case cases[] = {
        {1000000, "FFFB1064", 1000000, 250},       // 32 kbit/s
        {268435455, "FFFBE064", 268435455, 6710},  // the largest length whose bit count fits
        {268435456, "FFFB9064", 268435456, 0},     // 2^28 bytes: the bit count overflows
        {130000000, "FFFB1064", 130000000, 32500}, {140000000, "FFFB1064", 140000000, 0},  // 35000 s does not fit
        {5000000, "FFFB0064", 5000000, 0},                                                 // free format
        {5000000, "FFFBF064", 5000000, 0},                                                 // bitrate index 15
        {2147483648LL, "FFFB9064", 0, 0},                                                  // beyond a 32-bit length
    };
    for (const auto& c : cases) {
        cIDV3 tag;
        tag.setFilename(largeFile(c.size, QByteArray::fromHex(c.header)));
        EXPECT_EQ(tag.FileBytes(), c.fileBytes) << c.size;
        EXPECT_EQ(tag.Seconds(), c.seconds) << c.size;
        EXPECT_EQ(tag.MpegVersion(), 1) << c.size;
        // Each case's large file is deleted before the next case creates its own.
        QFile::remove(path(QStringLiteral("large.mp3")));
    }
}

TEST_F(FrameFile, FileWithoutAnAcceptedHeaderIsDescribedByItsSizeAlone) {
    cIDV3 tag;
    // Loading this file first fills the frame fields, so the zeros after the next load show that
    // they were reset.
    tag.setFilename(frameAt(0, Header128));
    ASSERT_EQ(tag.Kbits(), 128);

    // A leading ID3v2 tag longer than the search, then a frame.
    QByteArray bytes = "ID3" + filler(6000);
    bytes += Header128 + filler(2000);
    tag.setFilename(write(QStringLiteral("long-id3v2.mp3"), bytes));
    // 3 + 6000 + 4 + 2000 = 8007 bytes.
    EXPECT_EQ(tag.FileBytes(), 8007);
    EXPECT_EQ(tag.Kbits(), 0);
    EXPECT_EQ(tag.Hz(), 0);
    EXPECT_EQ(tag.MpegVersion(), 0);
    EXPECT_EQ(tag.Mode(), QString());
    EXPECT_EQ(tag.Channels(), 0);
    // With no header, the summary keeps all ten lines: the numbers read 0 and the text fields are
    // empty.
    EXPECT_EQ(tag.InfoString(),
              QStringLiteral("Size: 8007 bytes\r\nLength: 0 seconds\r\nMPEG .0 layer 0\r\n0kbit, 0 frames\r\n"
                             "0hz \r\nPrivate: \r\nCRCs: \r\nCopyrighted: \r\nOriginal: \r\nEmphasis: "));
}

}  // namespace
