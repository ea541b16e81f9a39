#include "slider_mapping.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace sylvane {
namespace {

constexpr double tp = rt::TwipsPerPixel;
constexpr double HalfHandle = HandleLength / 2.0;  // 9.5
// A vertical drag holds the handle's centre 4 pixels below the pointer.
constexpr float VerticalGrabOffset = 4;

double range(const SliderPosition& s) { return double(s.Max) - double(s.Min); }

// Travel of the handle in pixels: the control's length less both caps and the handle.
double travel(int length) {
    const double twips = length * tp - (LeftCapWidth + RightCapWidth + HandleLength) * tp;
    return twips / tp;
}

double channelAt(const SliderPosition& s, int length, float fore, float fore2) {
    double mixed;
    const double track = length - LeftCapWidth - RightCapWidth;  // between the caps
    if (!s.Snap && s.IsDragging && track > 0) {
        const double d = s.DragPos / track;
        mixed = d * fore2 + (1 - d) * fore;
    } else {
        mixed = (double(s.Max) - s.Value) / range(s) * fore + (double(s.Value) - s.Min) / range(s) * fore2;
    }
    return rt::roundHalfEven(std::clamp(mixed, 0.0, 255.0));
}

}  // namespace

int handlePosition(const SliderPosition& s, int length) {
    if (!s.Snap && s.IsDragging) return static_cast<int>(rt::roundHalfEven(s.DragPos));
    const double t = travel(length);
    const double a = rt::roundHalfEven(s.Value / range(s) * t);
    // Vertically the handle's own length is added, as the position is that of its top edge
    // counted from the bottom.
    const double handleOffset = s.Style == vertical ? HandleLength : 0;
    const double b = rt::roundHalfEven(HalfHandle + a + 1 + handleOffset);
    return static_cast<int>(rt::roundHalfEven(b - s.Min / range(s) * t));
}

rt::OleColor fillColour(const SliderPosition& s, int length, const ColourChannels& fore, const ColourChannels& fore2) {
    const auto red = static_cast<uint32_t>(channelAt(s, length, fore.Red, fore2.Red));
    const auto green = static_cast<uint32_t>(channelAt(s, length, fore.Green, fore2.Green));
    const auto blue = static_cast<uint32_t>(channelAt(s, length, fore.Blue, fore2.Blue));
    return red + 256 * green + 65536 * blue;
}

DragStep pointerToValue(int32_t style, float pointer, double length, int32_t min, int32_t max) {
    const double span = double(max) - double(min);
    const double usable = length / tp - LeftCapWidth - RightCapWidth - HandleLength;
    const double share = usable > 0 ? ((pointer - HandleLength * tp) / tp) / usable : 0;
    const auto a = static_cast<int64_t>(rt::roundHalfEven(share * span));
    const int64_t value = style == vertical ? int64_t(max) - a : int64_t(min) + a;

    // The value is taken before the pointer is held inside the handle's travel.
    const auto low = static_cast<float>((HalfHandle + LeftCapWidth - 1) * tp);
    const auto high = static_cast<float>(length - (HalfHandle + RightCapWidth) * tp);
    if (pointer < low) pointer = low;
    if (pointer > high) pointer = high;

    const float inPixels = pointer / static_cast<float>(tp);
    const float dragPos = style == vertical ? static_cast<float>(length / tp) -
                                                  (inPixels - static_cast<float>(HalfHandle)) - VerticalGrabOffset
                                            : inPixels - static_cast<float>(HalfHandle);
    return {value, dragPos};
}

}  // namespace sylvane
