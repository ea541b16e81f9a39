#pragma once
// The MP3 window's time texts: the position and the duration as minutes and seconds.
//
// Counts are 32-bit: a song of nine hours or more (32768 s) still shows its time, as "666:40"
// for 40000 s, where a 16-bit count would overflow.
#include <QString>
#include <cstdint>

namespace mp3times {

// A player time as the whole seconds the timer shows: rounded to the nearest (halves to even),
// so that below half a second it is 0.
int32_t wholeSeconds(double seconds);

// Minutes (at least two digits) and seconds (two digits): 7 -> "00:07", 75 -> "01:15",
// 6015 -> "100:15". For a count of 0 or more.
QString minutesAndSeconds(int32_t seconds);

}  // namespace mp3times
