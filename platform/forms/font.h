#pragma once
// The font of a window, a control or a drawing surface.
#include <QFont>
#include <QString>

namespace forms {

// Point sizes are the stored ones (8.25, 11.25, ...); the face is drawn at the whole pixel
// height that size has at 96 dpi, as the windows were laid out for. "Arial" and
// "Times New Roman" resolve to their metric twins (Liberation Sans and Serif); "Tahoma", where it
// is not installed, to Liberation Sans, whose widths come close.
struct Font {
    QString name = QStringLiteral("Arial");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    int weight = 0;  // 100..900; 0 means 400, or 700 when bold
    bool underline = false;
    bool strikethrough = false;

    int effectiveWeight() const { return weight > 0 ? weight : (bold ? 700 : 400); }
    int pixelHeight() const;  // the character height in pixels at 96 dpi
    QFont toQFont() const;
    bool operator==(const Font&) const = default;
};

}  // namespace forms
