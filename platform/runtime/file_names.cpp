/*
 * Converts file-name bytes to text and back so that bytes which are not UTF-8 survive the round
 * trip. decodeFileName first tries a strict UTF-8 decode. Only on an error does it walk the bytes
 * with validSequenceAt, keeping each valid sequence as text and each bad byte as a code from
 * U+DC80 to U+DCFF. encodeFileName turns those codes back into their bytes, and displayFileName
 * masks them for showing.
 */
#include "runtime/file_names.h"

#include <QStringDecoder>

namespace rt {
namespace {

// A bad byte is always 0x80 or above, since every byte below 0x80 is valid, so bytes 0x80 to 0xFF
// map onto U+DC80 to U+DCFF.
constexpr char16_t FirstRawByte = 0xDC80;
constexpr char16_t LastRawByte = 0xDCFF;

bool isRawByte(char16_t c) { return c >= FirstRawByte && c <= LastRawByte; }

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
int validSequenceAt(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    const qsizetype left = bytes.size() - at;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 start only overlong two-byte forms, so the two-byte range begins at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && isContinuation(byte(at + 1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(byte(at + 1)) || !isContinuation(byte(at + 2))) return 0;
        if (lead == 0xE0 && byte(at + 1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(at + 1) >= 0xA0) return 0;  // a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(byte(at + 1)) || !isContinuation(byte(at + 2)) || !isContinuation(byte(at + 3)))
            return 0;
        if (lead == 0xF0 && byte(at + 1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(at + 1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    // Reached for stray continuation bytes 0x80 to 0xBF and for leads 0xC0, 0xC1 and 0xF5 to 0xFF.
    return 0;
}

}  // namespace

QString decodeFileName(const QByteArray& bytes) {
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = strict.decode(bytes);
    // Valid UTF-8 returns here with the strict decoder's text, skipping the byte walk.
    if (!strict.hasError()) return text;
    text.clear();
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = validSequenceAt(bytes, at);
        if (length == 0) {
            // In "caf\xe9.mp3", 0xE9 followed by '.' fails the three-byte check and becomes U+DC80
            // + 0x69 = U+DCE9. Only that one byte is consumed, so the next byte is tried afresh.
            text += QChar(static_cast<char16_t>(FirstRawByte + (static_cast<unsigned char>(bytes[at]) - 0x80)));
            ++at;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + at, length);
        at += length;
    }
    return text;
}

bool holdsRawBytes(const QString& name) {
    for (const QChar c : name)
        if (isRawByte(c.unicode())) return true;
    return false;
}

QByteArray encodeFileName(const QString& name) {
    // Text between kept codes is encoded as UTF-8 in runs, and each kept code turns back into its
    // byte, so U+DCE9 becomes 0xE9.
    if (!holdsRawBytes(name)) return name.toUtf8();
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!isRawByte(c)) continue;
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(0x80 + (c - FirstRawByte));
        runStart = i + 1;
    }
    // Appends the run after the last kept code, which is empty when the name ends with one.
    bytes += QStringView(name).mid(runStart).toUtf8();
    return bytes;
}

QString displayFileName(const QString& name) {
    if (!holdsRawBytes(name)) return name;
    QString shown = name;
    for (QChar& c : shown)
        if (isRawByte(c.unicode())) c = QChar::ReplacementCharacter;
    return shown;
}

}  // namespace rt
