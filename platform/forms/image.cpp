/*
 * Image is a lightweight control that its container paints. Assigning a picture without Stretch
 * resizes the control to fit, and each property change asks for a repaint.
 */
#include "forms/image.h"

#include "runtime/errors.h"

#include <QPainter>

namespace forms {

Image::Image(Container* container, const Rect& place) : LightweightControl(container, place) {}

void Image::setPicture(const forms::Picture& picture) {
    picture_ = picture;
    // Example: a 32×32 picture with a border gives 34×34 pixels, converted to twips. The border
    // adds 2 pixels, one per side, matching the inset used in paint. Left and top stay as they
    // are.
    if (!stretch_ && !picture_.isNull()) {
        const int border = borderStyle_ == 1 ? 2 : 0;
        Rect place = twipsRect();
        place.width = twipsFromPixels(picture_.widthPixels() + border);
        place.height = twipsFromPixels(picture_.heightPixels() + border);
        setPlaceTwips(place);
    }
    lookChanged();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    lookChanged();
}

void Image::setBorderStyle(int style) {
    if (style != 0 && style != 1) rt::raise(rt::ErrInvalidPropertyValue);
    borderStyle_ = style;
    lookChanged();
}

void Image::paint(QPainter& painter) const {
    const QRect r = pixelRect();
    if (r.isEmpty()) return;
    // Clipping keeps a picture larger than the control inside its rectangle.
    painter.setClipRect(r, Qt::IntersectClip);
    QRect inner = r;
    if (borderStyle_ == 1) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        inner = r.adjusted(1, 1, -1, -1);
    }
    // Without a picture only the border, if any, is drawn; nothing fills the inside.
    if (picture_.isNull()) return;
    if (stretch_)
        painter.drawPixmap(inner, picture_.pixmap());
    else
        painter.drawPixmap(inner.topLeft(), picture_.pixmap());
}

}  // namespace forms
