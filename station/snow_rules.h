#pragma once
// The rules of one frame of falling snow, apart from any window, so that they run on any grid of
// pixels with any source of random numbers. A flake falls one row a frame, drifting a column to
// either side at random; where the pixel below is not black it waits, after ten blocked frames
// it slides down to the right or else to the left, and where it cannot it settles: it starts
// again at the top, leaving its last white pixel behind as settled snow.
#include "Snow_Module.h"
#include "runtime/colors.h"

#include <cstdint>
#include <functional>
#include <span>

// Where the snow falls. Reading a pixel outside the field gives a value that is not black, so
// the edges block a flake as settled snow does.
class SnowField {
public:
    virtual ~SnowField() = default;
    virtual int16_t fieldWidth() const = 0;  // pixels
    virtual int16_t fieldHeight() const = 0;
    virtual int32_t Point(int x, int y) const = 0;
    virtual void PSet(int x, int y, rt::OleColor color) = 0;
};

// Uniform random numbers in [0, 1).
using RandomSource = std::function<float()>;
// Starts flake i again at the top.
using RestartFlake = std::function<void(int16_t& i)>;

constexpr rt::OleColor SnowBlack = 0;
constexpr int16_t BlockedFramesBeforeSlide = 10;

// Every flake gets a random place in the field; where it was drawn and its wait count stay.
void scatterFlakes(std::span<SnowFlake> flakes, int16_t width, int16_t height, const RandomSource& Rnd);

// One frame: each flake's previous pixel back to black and its pixel in the flake colour, then
// each flake takes its step. A flake that settles, or ends below the field, goes to `restart`.
void drawSnowFrame(SnowField& field, std::span<SnowFlake> flakes, rt::OleColor flakeColor, const RandomSource& Rnd,
                   const RestartFlake& restart);

// A flake starting again: a random column of the top row. Its previous place becomes (0, 0), so
// the next frame blacks out that corner instead of the pixel where the flake stopped, and that
// pixel stays white.
void restartFlake(SnowFlake& flake, int16_t width, const RandomSource& Rnd);
