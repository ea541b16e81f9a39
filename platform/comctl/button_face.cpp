#include "comctl/button_face.h"

#include <QPainter>
#include <cmath>

namespace comctl {
namespace {

// How far the states move the face colour: enough to see on a dark and on a white face.
constexpr double HighlightLift = 0.22;
constexpr double PressedShade = 0.18;
constexpr double OutlineShade = 0.35;
constexpr double HighlightOutlineLift = 0.65;
constexpr double DisabledFade = 0.55;

}  // namespace

QColor blendColor(const QColor& from, const QColor& to, double amount) {
    auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

void paintButtonFace(QPainter& painter, const QRect& area, const ButtonFace& look) {
    if (area.isEmpty()) return;
    QColor face = look.face;
    if (look.enabled && look.pressed)
        face = blendColor(face, Qt::black, PressedShade);
    else if (look.enabled && look.highlighted)
        face = blendColor(face, Qt::white, HighlightLift);
    painter.fillRect(area, face);

    const QColor outline = look.enabled && look.highlighted
                               ? blendColor(look.face, Qt::white, HighlightOutlineLift)
                               : blendColor(look.face, Qt::black, OutlineShade);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    if (look.caption.isEmpty()) return;
    painter.setFont(look.font);
    painter.setPen(look.enabled ? look.text : blendColor(look.text, look.face, DisabledFade));
    // A pressed caption sinks by a pixel, as a button does under the finger.
    const QRect textArea = look.pressed && look.enabled ? area.translated(1, 1) : area;
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, look.caption);
}

}  // namespace comctl
