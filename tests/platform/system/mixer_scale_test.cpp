/*
 * Checks the conversion between mixer levels and a device's raw range in both directions, and that
 * each level survives a round trip. Each table row gives its expected result. Many rows carry the
 * exact quotient that gets rounded. The final test walks every level on ranges at least as wide as
 * the level scale.
 */
#include "system/mixer/mixer_scale.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace sys;

TEST(MixerScale, LevelsMapOntoDeviceRanges) {
    struct Case {
        uint32_t level;
        long min, max;
        long raw;
    };
    // The quotients in the comments are the level times the range width over 65535: for example
    // 30000 * 65536 / 65535 = 30000.46, which rounds to 30000.
    const Case cases[] = {
        {0, 0, 65536, 0},   {65535, 0, 65536, 65536}, {30000, 0, 65536, 30000},  // 30000.46 -> 30000
        {32768, 0, 31, 16},                                                      // 15.5002 -> 16
        {65535, -60, 0, 0},                                                      // a dB-like range below zero
        {0, -60, 0, -60},   {70000, 0, 100, 100},  // above the published maximum counts as full
        {21845, 0, 6, 2},                          // exactly 2.0
        {32767, 0, 2, 1},                          // 0.99998 -> 1
        {10, 5, 5, 5},                             // empty range
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelToRaw(c.level, c.min, c.max), c.raw) << c.level << " in " << c.min << ".." << c.max;
}

TEST(MixerScale, RawValuesMapBackWithHalvesToEven) {
    struct Case {
        long raw, min, max;
        uint32_t level;
    };
    // Here the quotient is (raw - min) * 65535 over the width. An exact half goes to the even
    // neighbour: 0.5 gives 0 and 1.5 gives 2. A raw value past max clamps to the top level.
    const Case cases[] = {
        {65536, 0, 65536, 65535},
        {40000, 0, 65536, 39999},  // 39999.39
        {1, 0, 2, 32768},          // 32767.5 -> even 32768
        {1, 0, 131070, 0},         // 0.5 -> 0
        {3, 0, 131070, 2},         // 1.5 -> 2
        {-30, -60, 0, 32768},      // 32767.5 -> 32768
        {99, 0, 31, 65535},        // clamped to the top
        {4, 4, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rawToLevel(c.raw, c.min, c.max), c.level) << c.raw << " in " << c.min << ".." << c.max;
}

TEST(MixerScale, EveryLevelSurvivesTheRoundTripOnFineRanges) {
    // Each range is at least 65535 wide, so no two levels should round onto the same raw value.
    // ASSERT_EQ stops at the first failure instead of reporting thousands of them.
    for (long max : {65535L, 65536L, 100000L})
        for (uint32_t level = 0; level <= MixerLevelMax; ++level)
            ASSERT_EQ(rawToLevel(levelToRaw(level, 0, max), 0, max), level) << "range 0.." << max;
}

}  // namespace
