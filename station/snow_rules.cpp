#include "snow_rules.h"

#include <algorithm>

namespace {

// Int(Rnd x n): a whole number from 0 to n - 1.
int16_t randomBelow(int n, const RandomSource& Rnd) { return static_cast<int16_t>(double(Rnd()) * n); }

bool isBlack(const SnowField& field, int x, int y) { return field.Point(x, y) == static_cast<int32_t>(SnowBlack); }

// One flake's step; returns whether it settled.
bool stepFlake(const SnowField& field, SnowFlake& flake, const RandomSource& Rnd) {
    flake.OldX = flake.X;
    flake.OldY = flake.Y;

    // Two independent draws: a column to the right and one to the left, a quarter each.
    const int right = randomBelow(2, Rnd);
    const int left = randomBelow(2, Rnd);
    const int nx = std::clamp(flake.X + right - left, 0, field.fieldWidth() - 1);

    if (isBlack(field, nx, flake.Y + 1)) {
        flake.Y += 1;
        flake.X = static_cast<int16_t>(nx);
        return false;
    }
    if (flake.Wait != BlockedFramesBeforeSlide) {
        flake.Wait += 1;
        return false;
    }
    // The slides are tried from the flake's own column, not from the drifted one.
    for (const int side : {+1, -1}) {
        if (isBlack(field, flake.X + side, flake.Y + 1)) {
            flake.X = static_cast<int16_t>(flake.X + side);
            flake.Y += 1;
            flake.Wait = 0;
            return false;
        }
    }
    return true;
}

}  // namespace

void scatterFlakes(std::span<SnowFlake> flakes, int16_t width, int16_t height, const RandomSource& Rnd) {
    for (SnowFlake& flake : flakes) {
        flake.X = randomBelow(width, Rnd);
        flake.Y = randomBelow(height, Rnd);
    }
}

void drawSnowFrame(SnowField& field, std::span<SnowFlake> flakes, rt::OleColor flakeColor, const RandomSource& Rnd,
                   const RestartFlake& restart) {
    for (const SnowFlake& flake : flakes) {
        field.PSet(flake.OldX, flake.OldY, SnowBlack);
        field.PSet(flake.X, flake.Y, flakeColor);
    }
    for (int16_t i = 0; i < static_cast<int16_t>(flakes.size()); ++i) {
        SnowFlake& flake = flakes[i];
        if (stepFlake(field, flake, Rnd)) restart(i);
        if (flake.Y >= field.fieldHeight()) restart(i);
    }
}

void restartFlake(SnowFlake& flake, int16_t width, const RandomSource& Rnd) {
    flake.X = randomBelow(width, Rnd);
    flake.Y = 0;
    flake.OldX = 0;
    flake.OldY = 0;
    flake.Wait = 0;
}
