// The slider's paint: the filled and empty track stretched from one-pixel slices, the two caps
// and the handle copied over them, all pixels copied unchanged.
#include "runtime/colors.h"
#include "slider.h"

#include <QPainter>

namespace sylvane {
namespace {

// Copies or stretches a whole picture onto a rectangle; nearest-pixel scaling keeps the slices'
// pixels as they are.
void place(QPainter& painter, const QRect& target, const QImage& picture) {
    const QRect area = target.normalized();
    if (area.isEmpty()) return;
    painter.drawImage(area, picture);
}

}  // namespace

void Slider::redraw() {
    const int w = widthPixels();
    const int h = heightPixels();
    if (w <= 0 || h <= 0) {
        image_ = QImage();
        return;
    }
    if (image_.size() != QSize(w, h)) image_ = QImage(w, h, QImage::Format_RGB32);
    image_.fill(rt::toQColor(rt::ButtonFace));

    const bool isVertical = position_.Style == vertical;
    const int length = isVertical ? h : w;
    skin_.recolourFull(position_.Style, fillColour(position_, length, fore_, fore2_));
    const int pos = handlePosition(position_, length);

    QPainter painter(&image_);
    if (isVertical) {
        place(painter, QRect(0, 0, Thickness, h - pos), skin_.PicEmptyFill2);
        // The filled part runs past the bottom edge; the bottom cap covers its end.
        place(painter, QRect(0, h - pos, Thickness, h), skin_.PicFullFill2);
        painter.drawImage(0, 0, skin_.PicUp);
        painter.drawImage(0, h - skin_.PicDown.height(), skin_.PicDown);
        painter.drawImage(HandleInset, h - pos, skin_.PicHandle2);
    } else {
        place(painter, QRect(0, 0, pos, Thickness), skin_.PicFullFill);
        place(painter, QRect(pos, 0, w - pos, Thickness), skin_.PicEmptyFill);
        painter.drawImage(0, 0, skin_.PicLeft);
        painter.drawImage(w - skin_.PicRight.width(), 0, skin_.PicRight);
        painter.drawImage(pos, HandleInset, skin_.PicHandle);
    }
    painter.end();
    if (surfaceWidget_) surfaceWidget_->update();
}

}  // namespace sylvane
