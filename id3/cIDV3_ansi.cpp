/*
 * Converts between bytes and text in the Windows-1252 code page, one byte for each UTF-16 unit in
 * both directions. decode looks up every byte through charOf. encode finds the byte of a character
 * through byteOf, which searches the same table, so the two always agree.
 */
#include "cIDV3_ansi.h"

#include <array>

namespace ansi {
namespace {

// Zero marks the table's gaps; no assigned entry in the 0x80 to 0x9F range is U+0000.
constexpr char16_t Unassigned = 0;

// The characters of bytes 0x80 to 0x9F; the unassigned bytes are marked and map to the control
// character of their own value.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC,     Unassigned, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,      // 80-87
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, Unassigned, 0x017D, Unassigned,  // 88-8F
    Unassigned, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,      // 90-97
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, Unassigned, 0x017E, 0x0178,      // 98-9F
};

char16_t charOf(unsigned char byte) {
    // Outside 0x80 to 0x9F, a byte is the character of the same value.
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char16_t c = HighControls[byte - 0x80];
    return c == Unassigned ? byte : c;
}

char byteOf(char16_t c) {
    // The remaining characters are looked up through charOf, which also finds the unassigned
    // bytes' control characters; for example, U+20AC gives 0x80, and U+0081 gives 0x81.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        const unsigned char byte = static_cast<unsigned char>(0x80 + i);
        if (charOf(byte) == c) return static_cast<char>(byte);
    }
    // Any other character becomes '?', and so does each surrogate half, which keeps the byte count
    // equal to the text length.
    return '?';
}

}  // namespace

QString decode(const QByteArray& bytes) {
    // The text has as many units as there are bytes, and every unit is written by the loop below.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = QChar(charOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) bytes[i] = byteOf(text[i].unicode());
    return bytes;
}

}  // namespace ansi
