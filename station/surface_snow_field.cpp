#include "surface_snow_field.h"

#include <QPainter>

int16_t SurfaceSnowField::fieldWidth() const { return static_cast<int16_t>(surface_.ScaleWidth()); }
int16_t SurfaceSnowField::fieldHeight() const { return static_cast<int16_t>(surface_.ScaleHeight()); }

int32_t SurfaceSnowField::Point(int x, int y) const {
    flush();
    return surface_.Point(x, y);
}

void SurfaceSnowField::PSet(int x, int y, rt::OleColor color) {
    // A wider pen sets a square: the surface itself knows how.
    if (surface_.DrawWidth() != 1) {
        flush();
        surface_.PSet(x, y, color);
        return;
    }
    pending_.push_back({QPoint(x, y), color});
}

void SurfaceSnowField::flush() const {
    if (pending_.empty()) return;
    surface_.drawWith([this](QPainter& painter) {
        for (const SetPixel& pixel : pending_)
            painter.fillRect(QRect(pixel.at, QSize(1, 1)), rt::toQColor(pixel.color));
    });
    // As the last PSet leaves it.
    surface_.setCurrentX(pending_.back().at.x());
    surface_.setCurrentY(pending_.back().at.y());
    pending_.clear();
}
