#pragma once
// The fill slider's arithmetic, apart from its windows: how an assigned value is clamped and
// rounded, where the fill lies for a value, and which value a mouse position asks for.
#include <cstdint>
#include <optional>

namespace sliderrules {

enum Style : int32_t { Horizontal = 0, Vertical = 1 };

// Clamps `v` to [minValue, maxValue] (the lower bound wins when they are crossed), then rounds
// to `places` decimals, a half going to the even neighbour. Raises error 5 for negative places.
float assignedValue(float v, float minValue, float maxValue, int16_t places);

// `v` rounded to `places` decimal places as a single, halves to even; a half is judged on the
// decimal value the single stands for (0.35 is a half although its binary value lies below).
float roundToPlaces(float v, int16_t places);

// The fill's rectangle inside the track, in twips.
struct FillRect {
    float left = 0, top = 0, width = 0, height = 0;
};

// Where the fill lies for `v`, or nothing when there is no layout: a crossed range, a style
// other than 0 and 1, or an empty range (whose ratio has no value).
std::optional<FillRect> fillFor(float v, float minValue, float maxValue, int32_t style, float trackWidth,
                                float trackHeight, const FillRect& current);

// The track as the mouse routine sees it, in twips.
struct TrackMetrics {
    float width = 0, height = 0, top = 0;
    float twipsPerPixelX = 15, twipsPerPixelY = 15;
};

// The value that a mouse position (X, Y in twips of the track) asks for in `style`, or nothing
// when the position changes nothing. The caller has already checked the button, Busy and the
// range.
std::optional<float> mouseValue(int32_t style, float x, float y, const TrackMetrics& track, float minValue,
                                float maxValue);

// Virtual-key codes of the keys the slider takes.
enum Key : int { PageUp = 33, PageDown = 34, Left = 37, Up = 38, Right = 39, Down = 40 };

// The value a key asks for, or nothing for any other key.
std::optional<float> keyValue(int keyCode, float value, float smallChange, float largeChange);

}  // namespace sliderrules
