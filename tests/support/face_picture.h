#pragma once
// A player window's face as the user sees it: the skin picture `Main` laid out in the window's
// pixels, the contrast a text colour has on it, and where a key painted on it has its rims.
#include "player_window.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace testing_support {

// The skin as it lies in the window: pixel (x, y) of the result is the skin's pixel at (x, y) of
// the window's client area.
QImage faceInWindowPixels(const PlayerWindow& w);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as legibility
// guidelines measure it; 4.5 is the least that reads as body text.
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast that `text` has against the face's pixels inside `area`.
double leastContrast(const QImage& face, const QRect& area, const QColor& text);

// The outer columns of the key painted across row `y`, searched from `margin` pixels outside
// `hotSpot` inwards (only a few: the title strip's lip lies 5 px right of the "MP3" key): the
// first column from each side that is as light as a key's metal rim.
struct KeyRims {
    int left = -1;  // -1: no rim on that side
    int right = -1;
};
KeyRims keyRimsAcross(const QImage& face, const QRect& hotSpot, int y, int margin = 3);

}  // namespace testing_support
