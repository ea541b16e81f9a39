#pragma once
// Units and small value types shared by every window and control.
#include "runtime/numbers.h"

namespace forms {

// A container's coordinate unit. Windows and drawing surfaces start in twips.
enum ScaleUnit { ScaleTwips = 1, ScalePixels = 3 };

// Mouse buttons and shift state as the handlers receive them.
enum MouseButtonBit { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftBit { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// A control's place in its container, in the container's unit (twips unless the container
// switched to pixels). Written as {.left = 5520, .top = 720, .width = 2600, .height = 375}.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Whole pixels from twips, halves to the even neighbour.
inline int pixelsFromTwips(double twips) { return rt::twipsToPixels(twips); }
inline double twipsFromPixels(double pixels) { return rt::pixelsToTwips(pixels); }

// Converts between twips and a container's unit.
inline double toUnit(double twips, int unit) { return unit == ScalePixels ? twips / rt::TwipsPerPixel : twips; }
inline double fromUnit(double value, int unit) { return unit == ScalePixels ? value * rt::TwipsPerPixel : value; }

}  // namespace forms
