/*
 * Checks Format against the numeric patterns the windows pass. '#' is an optional digit and '0' a
 * required one, and spaces separate groups of three digits.
 */
#include "runtime/format.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, EveryPatternTheWindowsUse) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1, "#.0", "1.0"},
        {2.5, "#.0", "2.5"},
        {0.5, "#.0", ".5"},
        {0, "#.0", ".0"},
        {2.25, "#.0", "2.2"},  // half to even
        {2.35, "#.0", "2.4"},
        {215.4, "###", "215"},
        {0.4, "###", ""},  // below half a second: nothing
        {0.5, "###", ""},  // half to even gives 0
        {1.5, "###", "2"},
        {7, "0#", "07"},
        {0, "0#", "00"},
        {100, "0#", "100"},
        {15, "00", "15"},
        {5, "00", "05"},
        {100000000, "### ### ###", "100 000 000"},
        {1500, "### ### ###", "1 500"},
        {1234567890, "### ### ###", "1234 567 890"},
        {999, "### ### ###", "999"},
        {0, "### ### ###", ""},
        {4294967295.0, "### ### ### ###", "4 294 967 295"},
        {12345678901234.0, "### ### ### ###", "12345 678 901 234"},
        {-1500, "### ### ###", "-1 500"},
    };
    // Halves round to even, and a zero integer part under '#' vanishes, so 0.5 gives ".5". A value
    // rounding to 0 under only '#' gives "". Digits beyond the pattern widen the leftmost group.
    for (const auto& c : cases) EXPECT_EQ(rt::Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

TEST(Format, TimeTextsBuiltFromTheTwoDigitPatterns) {
    // For 75, 75/60 = 1 is padded to "01" and 75%60 = 15. "0#" pads but never truncates, so 6015
    // gives "100:15".
    auto minutesSeconds = [](int p) { return rt::Format(p / 60, "0#") + ":" + rt::Format(p % 60, "00"); };
    EXPECT_EQ(minutesSeconds(75), "01:15");
    EXPECT_EQ(minutesSeconds(6015), "100:15");
    EXPECT_EQ(minutesSeconds(215), "03:35");
}

}  // namespace
