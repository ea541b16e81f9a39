#include "comctl/button_face.h"

#include <QPainter>
#include <cmath>

namespace comctl {
namespace {

// How far the states move the face colour: enough to see on a dark and on a white face.
constexpr double HighlightShift = 0.22;
constexpr double PressedShade = 0.18;
constexpr double OutlineShade = 0.35;
constexpr double HighlightOutlineShift = 0.65;
constexpr double DisabledFade = 0.55;
// Above this lightness a face cannot get lighter: its highlight goes the other way.
constexpr int LightFace = 200;
// The caption keeps clear of the one-pixel outline by another pixel.
constexpr int CaptionInset = 2;

}  // namespace

QColor blendColor(const QColor& from, const QColor& to, double amount) {
    auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

void paintButtonFace(QPainter& painter, const QRect& area, const ButtonFace& look) {
    if (area.isEmpty()) return;
    const bool highlighted = look.enabled && look.highlighted;
    const QColor away = look.face.lightness() > LightFace ? QColor(Qt::black) : QColor(Qt::white);
    QColor face = look.face;
    if (look.enabled && look.pressed)
        face = blendColor(face, Qt::black, PressedShade);
    else if (highlighted)
        face = blendColor(face, away, look.face.lightness() > LightFace ? HighlightShift / 2 : HighlightShift);
    painter.fillRect(area, face);

    const QColor outline = highlighted ? blendColor(look.face, away, HighlightOutlineShift)
                                       : blendColor(look.face, Qt::black, OutlineShade);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    if (look.caption.isEmpty()) return;
    painter.setFont(look.font);
    painter.setPen(look.enabled ? look.text : blendColor(look.text, look.face, DisabledFade));
    // Inside the outline, with a pixel to spare; a pressed caption sinks by a pixel, as a button
    // does under the finger.
    const QRect inside = area.adjusted(CaptionInset, CaptionInset, -CaptionInset, -CaptionInset);
    const QRect textArea = look.pressed && look.enabled ? inside.translated(1, 1) : inside;
    // A caption too wide for one line breaks at its blanks onto the next.
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, look.caption);
}

}  // namespace comctl
