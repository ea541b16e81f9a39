/*
 * Checks the colour helpers. Colours are packed with red in the low byte and blue in the high
 * byte. Values with the 0x80000000 bit set are read as system colour indices, each with a fixed
 * classic default.
 */
#include "runtime/colors.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(Colors, OleColoursAreBlueGreenRed) {
    // Red 200 (0xC8) sits in the low byte and green 100 (0x64) in the next one, with blue 0 above
    // them.
    EXPECT_EQ(rt::RGB(200, 100, 0), 0x000064C8u);
    EXPECT_EQ(rt::toQColor(0x000064C8), QColor(200, 100, 0));
    EXPECT_EQ(rt::fromQColor(QColor(1, 2, 3)), 0x00030201u);
    EXPECT_EQ(rt::resolveColor(0x00FFFFFF), 0x00FFFFFFu);
}

TEST(Colors, SystemColoursMapToTheClassicDefaults) {
    const struct {
        rt::OleColor system;
        QColor rgb;
    } cases[] = {
        {0x8000000F, QColor(212, 208, 200)},  // button face
        {0x80000012, QColor(0, 0, 0)},        // button text
        {0x80000009, QColor(255, 255, 255)},  // title bar text
        {0x8000000A, QColor(212, 208, 200)},  // active border
        {0x80000007, QColor(0, 0, 0)},        // menu text
        {0x80000005, QColor(255, 255, 255)},  // window background
        {0x80000018, QColor(255, 255, 225)},  // tooltip background
    };
    for (const auto& c : cases) EXPECT_EQ(rt::toQColor(c.system), c.rgb) << std::hex << c.system;
    // An index with no default resolves to 0 instead of failing.
    EXPECT_EQ(rt::resolveColor(0x800000FF), 0u);  // unknown index: black
}

}  // namespace
