#pragma once
// The LED bar's picture: a pure function of the bar's size, level, zones, orientation and fonts,
// drawn onto an image that the control then shows. Kept apart from the control so that the
// formulas and their rounding can be checked pixel by pixel.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QPainter;

namespace ledbar {

// The colours of the drawing.
inline const QColor LevelColor{0, 255, 0};
inline const QColor LevelHighlight{120, 255, 120};
inline const QColor YellowColor{255, 255, 0};
inline const QColor YellowHighlight{255, 255, 130};
inline const QColor RedColor{255, 0, 0};
inline const QColor RedHighlight{255, 120, 120};
inline const QColor TextColor{0, 0, 0};
inline const QColor BorderColor{190, 190, 190};

struct LedLook {
    int width = 0;            // client width, in the control's scale (pixels once shown)
    int height = 0;           // client height
    int32_t orientation = 0;  // 0 horizontal; any other value lays the bar out vertically
    int16_t value = 0;
    int16_t zoneYellow = 70;
    int16_t zoneRed = 90;
    bool showText = false;
    QColor background;  // also the colour of the separators
};

// A GDI-style rectangle: right and bottom edges exclusive; an inverted one fills nothing.
struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Edges&) const = default;
};

// The numbers of one drawing: band depth A, level length B, zone starts C and D (single
// precision, as computed), and the rectangles and separator bound made from them.
struct LedGeometry {
    float bandDepth = 0;    // A
    float levelLength = 0;  // B
    float yellowStart = 0;  // C
    float redStart = 0;     // D
    Edges level, levelHighlight, yellow, yellowHighlight, red, redHighlight;
    bool showsYellow = false;
    bool showsRed = false;
    int lastSeparator = 0;  // separators run at 1, 11, 21, ... while at most this bound
};

// Raises run-time error 6 when a level difference does not fit 16 bits.
LedGeometry ledGeometry(const LedLook& look);

// The percentage text: "75 %", "-5 %".
QString ledText(int16_t value);

// The rotated font of the vertical text: 11-pixel characters running upwards, normal weight,
// the platform's default face.
QFont rotatedLedFont();

// Draws the whole bar on the painter's device (cleared to the background first), in pixels of
// the device. `controlFont` serves the horizontal text; the vertical text uses `rotatedFont`
// when the control has made one, otherwise the control's font, unrotated, at the same position.
// Raises error 6 (before drawing anything) when the level arithmetic overflows.
void DrawLeds(QPainter& painter, const LedLook& look, const QFont& controlFont,
              const std::optional<QFont>& rotatedFont);

}  // namespace ledbar
