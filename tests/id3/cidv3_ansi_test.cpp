// Tag text in Windows-1252.
#include "cIDV3_ansi.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiCodePage, CharactersAndTheirBytes) {
    struct Case {
        const char* text;  // UTF-8
        QByteArray bytes;
    };
    const Case cases[] = {
        {"Plain ASCII 123", "Plain ASCII 123"},
        {"é ÿ ©", "\xE9 \xFF \xA9"},  // Latin-1 range: same value
        {"€ ‚ ƒ „ … † ‡", "\x80 \x82 \x83 \x84 \x85 \x86 \x87"},
        {"ˆ ‰ Š ‹ Œ Ž", "\x88 \x89 \x8A \x8B \x8C \x8E"},
        {"‘ ’ “ ” • – —", "\x91 \x92 \x93 \x94 \x95 \x96 \x97"},
        {"˜ ™ š › œ ž Ÿ", "\x98 \x99 \x9A \x9B \x9C \x9E \x9F"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ansi::encode(text), c.bytes) << c.text;
        EXPECT_EQ(ansi::decode(c.bytes), text) << c.text;
    }
}

TEST(AnsiCodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        const char* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"Ω ā 日本", "? ? ??"},
        {"\xC2\x80", "?"},           // U+0080 is not a character of the code page
        {"\xF0\x9D\x84\x9E", "??"},  // outside the Basic Plane: one byte per UTF-16 unit
    };
    for (const auto& c : cases) EXPECT_EQ(ansi::encode(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

TEST(AnsiCodePage, EveryByteRoundTrips) {
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
    const QString text = ansi::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ansi::encode(text), all);
    // The five unassigned bytes read as the control characters of their own value.
    for (int byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(text[byte].unicode(), byte);
}

}  // namespace
