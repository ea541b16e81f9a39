#include "forms/font.h"

#include <QStringList>

#include <cmath>

namespace forms {

// The windows were laid out at 96 dpi, where a point is 4/3 pixel; the platform asks for the
// whole pixel height of the size (8.25 pt -> 11 px), so text measures the same on any screen.
int Font::pixelHeight() const { return static_cast<int>(std::lround(size * 96.0 / 72.0)); }

QFont Font::toQFont() const {
    QFont font(name);
    // Tahoma is seldom installed here, and the general fallback is much wider, so labels laid
    // out for it would run into each other: its place goes to the sans face of nearly its widths.
    if (name.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) == 0)
        font.setFamilies(QStringList{name, QStringLiteral("Liberation Sans")});
    font.setPixelSize(std::max(1, pixelHeight()));
    font.setWeight(static_cast<QFont::Weight>(effectiveWeight()));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    // Smoothed, with the font's own hinting: unsmoothed small text runs letters together
    // ("rn" reads as "m") in the substituted fonts.
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

}  // namespace forms
