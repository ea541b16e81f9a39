#pragma once
// The About window's snow: one record per flake, and the flakes themselves. The array belongs to
// the program, not to the window, so a later opening of the window finds the flakes' previous
// positions and wait counts where the last one left them.
#include <array>
#include <cstdint>

struct SnowFlake {
    int16_t X = 0;     // column, in pixels
    int16_t Y = 0;     // row, in pixels, 0 at the top
    int16_t OldX = 0;  // where the flake was drawn in the previous frame
    int16_t OldY = 0;
    int16_t Wait = 0;  // frames the flake has been blocked (0 to 10)
};

constexpr int SnowFlakeCount = 401;

extern std::array<SnowFlake, SnowFlakeCount> SnowFlakes;
