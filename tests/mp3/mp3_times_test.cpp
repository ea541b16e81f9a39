// The position and duration texts of the MP3 window's time labels, long songs included.
#include "mp3_times.h"

#include <gtest/gtest.h>

namespace {

// Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The cases at 32768
// and 40000 check results past the int16_t range.
TEST(Mp3Times, PlayerTimesBecomeWholeSecondsRoundedHalfToEven) {
    const struct {
        double seconds;
        int32_t whole;
    } cases[] = {{0, 0},      {0.4, 0},      {0.5, 0},         {0.6, 1},       {1.5, 2},        {2.5, 2},
                 {42.03, 42}, {214.99, 215}, {32767.4, 32767}, {32768, 32768}, {40000.2, 40000}};
    for (const auto& c : cases) EXPECT_EQ(mp3times::wholeSeconds(c.seconds), c.whole) << c.seconds;
}

// Minutes are not capped at two digits. 6015 s is 100 min 15 s, giving "100:15", and 40000 s is
// 666 min 40 s, giving "666:40".
TEST(Mp3Times, MinutesAndSecondsWithAtLeastTwoMinuteDigits) {
    const struct {
        int32_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"},      {7, "00:07"},      {59, "00:59"},    {60, "01:00"},
                 {75, "01:15"},     {215, "03:35"},    {42, "00:42"},    {6015, "100:15"},
                 {32767, "546:07"}, {32768, "546:08"}, {40000, "666:40"}};
    for (const auto& c : cases) EXPECT_EQ(mp3times::minutesAndSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
