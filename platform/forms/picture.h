#pragma once
// Pictures (bitmaps and icons) and cursor pictures with their hot spot.
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

namespace forms {

// A stored picture: what a window's background, an image control, a picture button or a
// window icon shows. Empty when nothing is assigned.
class Picture {
public:
    Picture() = default;
    Picture(const QPixmap& pixmap) : pixmap_(pixmap) {}                   // NOLINT: pictures come from Qt freely
    Picture(const QImage& image) : pixmap_(QPixmap::fromImage(image)) {}  // NOLINT

    bool isNull() const { return pixmap_.isNull(); }
    int widthPixels() const { return pixmap_.width(); }
    int heightPixels() const { return pixmap_.height(); }
    const QPixmap& pixmap() const { return pixmap_; }
    QImage image() const { return pixmap_.toImage(); }

private:
    QPixmap pixmap_;
};

// Loads a picture file (PNG, BMP, GIF's first frame, ICO...). An empty path gives the empty
// picture; a missing file raises error 53, an unreadable one error 481.
Picture LoadPicture(const QString& path);

// A cursor picture: the image and the point of it that the pointer aims with.
struct CursorPicture {
    QPixmap pixmap;
    QPoint hotSpot;

    bool isNull() const { return pixmap.isNull(); }
    QCursor toCursor() const { return QCursor(pixmap, hotSpot.x(), hotSpot.y()); }
};

// Loads a cursor picture. A .cur file carries its hot spot; for other formats `hotSpot` is used.
// Errors as LoadPicture.
CursorPicture LoadCursorPicture(const QString& path, QPoint hotSpot = {});

}  // namespace forms
