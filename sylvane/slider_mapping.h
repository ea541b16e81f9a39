#pragma once
// How the slider maps its value to the handle's position and the fill colour, and the pointer's
// position back to a value. Positions are pixels of the control's surface; the pointer comes in
// twips, as the control's mouse events give it.
#include "runtime/colors.h"

#include <cstdint>

namespace sylvane {

// Sizes of the skin, in pixels.
constexpr int LeftCapWidth = 11;   // PicLeft; PicDown is as high
constexpr int RightCapWidth = 14;  // PicRight; PicUp is as high
constexpr int HandleLength = 19;   // PicHandle wide, PicHandle2 high
constexpr int Thickness = 20;      // the caps' and slices' cross size
constexpr int HandleInset = 4;     // the handle's offset from the track's edge across it
constexpr int MinimumLength = LeftCapWidth + RightCapWidth + 2 * HandleLength;  // 63

enum eHorVert : int32_t { Horizontal = 0, vertical = 1 };

// What the mapping reads of a slider.
struct SliderPosition {
    int32_t Value = 50;
    int32_t Max = 100;
    int32_t Min = -100;
    float DragPos = 0;
    bool Snap = false;
    bool IsDragging = false;
    int32_t Style = Horizontal;
};

// The handle's position: its left edge (horizontal) or the distance from the bottom edge to its
// top edge (vertical). `length` is the control's width (horizontal) or height (vertical) in pixels.
int handlePosition(const SliderPosition& slider, int length);

// The colour of the filled track: ForeColor at Min, ForeColor2 at Max, or while dragging with Snap
// off, the mixture at the handle's place on the track between the caps. Channels are given as the
// control keeps them (red, green, blue of each colour).
struct ColourChannels {
    float Red = 0, Green = 0, Blue = 0;
};
rt::OleColor fillColour(const SliderPosition& slider, int length, const ColourChannels& fore,
                        const ColourChannels& fore2);

// One drag step: the value under the pointer (not yet clamped to the range, and computed in 64
// bits so that no range can overflow it) and the new DragPos, taken with the pointer held inside
// the handle's travel. `pointer` is X (horizontal) or Y (vertical) and `length` the control's
// width or height, all in twips.
struct DragStep {
    int64_t value;
    float dragPos;
};
DragStep pointerToValue(int32_t style, float pointer, double length, int32_t min, int32_t max);

}  // namespace sylvane
