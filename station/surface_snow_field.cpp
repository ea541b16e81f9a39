#include "surface_snow_field.h"

#include <QImage>

int16_t SurfaceSnowField::fieldWidth() const { return static_cast<int16_t>(surface_.ScaleWidth()); }
int16_t SurfaceSnowField::fieldHeight() const { return static_cast<int16_t>(surface_.ScaleHeight()); }

// Read straight from the surface's image: the surface's unit is pixels, so its Point would give
// the same colour, by a longer way, for each of the hundreds of reads a frame makes.
int32_t SurfaceSnowField::Point(int x, int y) const {
    flush();
    const QImage& image = surface_.image();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return -1;
    const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return static_cast<int32_t>(rt::OleColor(qRed(pixel)) | rt::OleColor(qGreen(pixel)) << 8 |
                                rt::OleColor(qBlue(pixel)) << 16);
}

void SurfaceSnowField::PSet(int x, int y, rt::OleColor color) {
    // A wider pen sets a square: the surface itself knows how.
    if (surface_.DrawWidth() != 1) {
        flush();
        surface_.PSet(x, y, color);
        return;
    }
    pending_.push_back({QPoint(x, y), imageColour(color)});
    lastSet_ = QPoint(x, y);
}

// A frame sets hundreds of pixels in the same two colours: each colour is worked out once.
QRgb SurfaceSnowField::imageColour(rt::OleColor color) const {
    for (const auto& [ole, rgb] : colours_)
        if (ole == color) return rgb;
    const QRgb rgb = rt::toQColor(color).rgb();
    colours_.push_back({color, rgb});
    return rgb;
}

void SurfaceSnowField::flush() const {
    if (pending_.empty()) return;
    surface_.setDots(pending_);
    // As the last PSet leaves it.
    surface_.setCurrentX(lastSet_.x());
    surface_.setCurrentY(lastSet_.y());
    pending_.clear();
}
