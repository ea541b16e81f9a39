#pragma once
// 128-bit class, interface and type-library ids, written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#include <QString>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace com {

struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    constexpr bool isNull() const { return *this == Guid{}; }
    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

    // Reads the braced form; hex digits of either case; nothing else around it.
    static constexpr std::optional<Guid> parse(std::string_view text);
    static std::optional<Guid> parse(const QString& text);

    // The braced form in upper case, as the registry and the type descriptions write it.
    QString toString() const;

    // The 16 bytes in memory order (the three first fields little-endian), as resources store them.
    std::array<uint8_t, 16> toBytes() const;
};

namespace detail {
constexpr int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
constexpr bool readHex(std::string_view text, size_t pos, size_t digits, uint64_t& out) {
    out = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int v = hexValue(text[pos + i]);
        if (v < 0) return false;
        out = out * 16 + static_cast<uint64_t>(v);
    }
    return true;
}
}  // namespace detail

constexpr std::optional<Guid> Guid::parse(std::string_view text) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}: 38 characters.
    if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
        text[19] != '-' || text[24] != '-')
        return std::nullopt;
    Guid g;
    uint64_t v = 0;
    if (!detail::readHex(text, 1, 8, v)) return std::nullopt;
    g.data1 = static_cast<uint32_t>(v);
    if (!detail::readHex(text, 10, 4, v)) return std::nullopt;
    g.data2 = static_cast<uint16_t>(v);
    if (!detail::readHex(text, 15, 4, v)) return std::nullopt;
    g.data3 = static_cast<uint16_t>(v);
    constexpr size_t bytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (size_t i = 0; i < 8; ++i) {
        if (!detail::readHex(text, bytePos[i], 2, v)) return std::nullopt;
        g.data4[i] = static_cast<uint8_t>(v);
    }
    return g;
}

// An id written in the source: `constexpr Guid x = com::guid("{...}")` fails to compile when the
// text is not a well-formed id.
consteval Guid guid(std::string_view text) {
    const auto g = Guid::parse(text);
    if (!g) throw std::invalid_argument("malformed id");
    return *g;
}

size_t qHash(const Guid& g, size_t seed = 0);

}  // namespace com

template <>
struct std::hash<com::Guid> {
    size_t operator()(const com::Guid& g) const noexcept { return com::qHash(g); }
};
