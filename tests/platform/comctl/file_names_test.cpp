// Names as the disk holds them: bytes that are not UTF-8 survive the trip into a text and back.
#include "runtime/file_names.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, EveryByteSequenceComesBackAsItWas) {
    const struct {
        const char* what;
        QByteArray bytes;
        int replaced;  // bytes shown as the replacement character
    } cases[] = {
        {"plain", "song.mp3", 0},
        {"UTF-8", "Ilaiyaraaja \xe2\x80\x94 \xe0\xae\x87\xe0\xae\x9a\xe0\xaf\x88.mp3", 0},
        {"four-byte UTF-8", "\xf0\x9f\x8e\xb5.mp3", 0},
        {"Latin-1", "caf\xe9.mp3", 1},
        {"two bad bytes", "bad\xff\xfe.mp3", 2},
        {"stray continuation", "\x80x", 1},
        {"overlong", "\xc0\xaf", 2},
        {"surrogate", "\xed\xa0\x80", 3},
        {"cut short at the end", "x\xe2\x82", 2},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = rt::decodeFileName(c.bytes);
        EXPECT_EQ(rt::encodeFileName(name), c.bytes);
        EXPECT_EQ(rt::holdsRawBytes(name), c.replaced > 0);
        const QString shown = rt::displayFileName(name);
        EXPECT_EQ(shown.count(QChar::ReplacementCharacter), c.replaced);
        EXPECT_FALSE(rt::holdsRawBytes(shown));
        if (c.replaced == 0) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        }
    }
    // Around the kept bytes the text is the real one.
    EXPECT_EQ(rt::displayFileName(rt::decodeFileName("caf\xe9.mp3")), QString::fromUtf8("caf\xef\xbf\xbd.mp3"));
}

}  // namespace
