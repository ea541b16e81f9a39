/*
 * Checks com::Guid: compile-time construction from braced text, formatting to upper-case braced
 * text and parsing back, rejection of malformed input, the byte layout used in stored resources,
 * and ordering and hashing by value. parse returns a value that tests false on failure and
 * dereferences to the Guid on success.
 */
#include "com/guid.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using com::Guid;

TEST(Guid, ParsesAndFormatsTheBracedForm) {
    constexpr Guid slider = com::guid("{30cabcc3-2162-48fa-be41-5948e962cb69}");
    // static_assert works here because com::guid can be evaluated at compile time on a literal.
    static_assert(slider.data1 == 0x30CABCC3 && slider.data2 == 0x2162 && slider.data3 == 0x48FA);
    static_assert(slider.data4[0] == 0xBE && slider.data4[7] == 0x69);
    // Lower-case input comes back upper case, so the round trip below compares parsed values, not
    // texts.
    EXPECT_EQ(slider.toString(), "{30CABCC3-2162-48FA-BE41-5948E962CB69}");
    EXPECT_EQ(Guid::parse(slider.toString()), slider);
    EXPECT_EQ(Guid::parse(QStringLiteral("{00000000-0000-0000-0000-000000000001}"))->toString(),
              "{00000000-0000-0000-0000-000000000001}");
    EXPECT_TRUE(Guid{}.isNull());
    EXPECT_FALSE(slider.isNull());
}

TEST(Guid, RefusesMalformedText) {
    const char* bad[] = {
        "",
        "30CABCC3-2162-48FA-BE41-5948E962CB69",     // no braces
        "{30CABCC3-2162-48FA-BE41-5948E962CB6}",    // a digit short
        "{30CABCC3-2162-48FA-BE41-5948E962CB690}",  // a digit too many
        "{30CABCC3-2162-48FA-BE415948E962-CB69}",   // dash misplaced
        "{30CABCC3-2162-48FA-BE41-5948E962CB6G}",   // not hex
        "{30CABCC3 2162-48FA-BE41-5948E962CB69}",
        "(30CABCC3-2162-48FA-BE41-5948E962CB69)",
        "{+0CABCC3-2162-48FA-BE41-5948E962CB69}",
    };
    for (const char* text : bad) EXPECT_FALSE(Guid::parse(QString::fromLatin1(text))) << text;
    // The last digit is a non-Latin-1 character, so it cannot be hex even though the length and
    // dashes are right.
    EXPECT_FALSE(Guid::parse(QStringLiteral("{30CABCC3-2162-48FA-BE41-5948E962CB6\u00e9}")));
}

TEST(Guid, BytesAreInMemoryOrder) {
    // The layout resources store: the first three fields little-endian, the last eight as written.
    constexpr Guid g = com::guid("{CD2AD7FB-D6A4-474E-BC7C-384E5CB8D5A6}");
    // Data1 0xCD2AD7FB is stored as FB D7 2A CD, and data2 0xD6A4 as A4 D6, while BC 7C onward
    // keep the written order.
    const std::array<uint8_t, 16> expected = {0xFB, 0xD7, 0x2A, 0xCD, 0xA4, 0xD6, 0x4E, 0x47,
                                              0xBC, 0x7C, 0x38, 0x4E, 0x5C, 0xB8, 0xD5, 0xA6};
    EXPECT_EQ(g.toBytes(), expected);
}

TEST(Guid, OrdersAndHashesByValue) {
    constexpr Guid a = com::guid("{00000001-0000-0000-0000-000000000000}");
    constexpr Guid b = com::guid("{00000002-0000-0000-0000-000000000000}");
    EXPECT_LT(a, b);
    // A parsed copy of a hashes the same as a itself, so the hash depends only on the value.
    EXPECT_EQ(std::hash<Guid>{}(a), std::hash<Guid>{}(*Guid::parse(a.toString())));
    EXPECT_NE(std::hash<Guid>{}(a), std::hash<Guid>{}(b));
}

}  // namespace
