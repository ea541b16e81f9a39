#pragma once
// The look of the owner-drawn button: a flat face with a thin outline and the caption centred.
// Kept apart from the control so the drawing can be checked on a plain image.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace comctl {

struct ButtonFace {
    QString caption;
    QFont font;
    QColor face;
    QColor text;  // the caption colour of the present state (normal or highlighted)
    bool highlighted = false;
    bool pressed = false;
    bool enabled = true;
};

// Paints the whole button into `area`: the face (lighter when highlighted, or a shade darker
// when it is too light already; darker while pressed), a one-pixel outline (in a contrasting
// tone when highlighted) and the caption in the given font, centred, on two lines or more when
// it is too wide for one, greyed towards the face when the button is disabled.
void paintButtonFace(QPainter& painter, const QRect& area, const ButtonFace& look);

// `from` moved `amount` (0..1) of the way towards `to`, channel by channel.
QColor blendColor(const QColor& from, const QColor& to, double amount);

}  // namespace comctl
