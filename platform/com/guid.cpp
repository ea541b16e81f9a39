/*
 * Holds the run-time parts of Guid: parsing from a QString by way of the constexpr parser, the
 * braced upper-case text, the 16-byte memory layout, and a hash built from those bytes.
 */
#include "com/guid.h"

#include <QHashFunctions>

namespace com {

std::optional<Guid> Guid::parse(const QString& text) {
    // The length is checked in UTF-16 units before the Latin-1 conversion, and the byte parser
    // then rejects anything that is not the exact braced form.
    if (text.size() != 38) return std::nullopt;
    const QByteArray latin = text.toLatin1();
    return parse(std::string_view(latin.constData(), static_cast<size_t>(latin.size())));
}

QString Guid::toString() const {
    QString s = QStringLiteral("{%1-%2-%3-")
                    .arg(data1, 8, 16, QLatin1Char('0'))
                    .arg(data2, 4, 16, QLatin1Char('0'))
                    .arg(data3, 4, 16, QLatin1Char('0'));
    for (size_t i = 0; i < 8; ++i) {
        // Putting the hyphen before the third byte gives the last two groups, of 4 and 12 digits.
        if (i == 2) s += QLatin1Char('-');
        s += QStringLiteral("%1").arg(data4[i], 2, 16, QLatin1Char('0'));
    }
    s += QLatin1Char('}');
    // Only the hex letters change, so a data1 of 0xab gives "000000AB".
    return s.toUpper();
}

std::array<uint8_t, 16> Guid::toBytes() const {
    std::array<uint8_t, 16> b{};
    // Fields are stored low byte first, so a data1 of 0x11223344 gives the bytes 44 33 22 11.
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(data1 >> (8 * i));
    for (int i = 0; i < 2; ++i) b[4 + i] = static_cast<uint8_t>(data2 >> (8 * i));
    for (int i = 0; i < 2; ++i) b[6 + i] = static_cast<uint8_t>(data3 >> (8 * i));
    for (size_t i = 0; i < 8; ++i) b[8 + i] = data4[i];
    return b;
}

size_t qHash(const Guid& g, size_t seed) {
    const auto bytes = g.toBytes();
    // Hashing the byte form gives equal Guids equal hashes; std::hash calls this with seed 0.
    return ::qHashBits(bytes.data(), bytes.size(), seed);
}

}  // namespace com
