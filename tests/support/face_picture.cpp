/*
 * Lays the skin picture out in the window's pixels and measures text contrast and key rims on that
 * image. faceInWindowPixels is the step the other functions assume has been taken: leastContrast
 * and keyRimsAcross read its result, whose coordinates are window coordinates.
 */
#include "face_picture.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

QImage faceInWindowPixels(const PlayerWindow& w) {
    const QRect place = w.Main.pixelRect();
    QImage skin = w.Main.Picture().image().convertToFormat(QImage::Format_RGB32);
    if (skin.size() != place.size()) skin = skin.scaled(place.size());  // `Main` stretches its picture
    // The image reaches only to the bottom-right corner of `Main`; pixels above or left of it stay
    // black.
    QImage face(place.right() + 1, place.bottom() + 1, QImage::Format_RGB32);
    face.fill(Qt::black);
    for (int y = std::max(0, place.top()); y <= place.bottom(); ++y)
        for (int x = std::max(0, place.left()); x <= place.right(); ++x)
            face.setPixel(x, y, skin.pixel(x - place.left(), y - place.top()));
    return face;
}

namespace {

double relativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// A key's rim is light metal; the face around a key and the key's own face are dark.
constexpr int RimGrey = 100;

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Black on white: (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double leastContrast(const QImage& face, const QRect& area, const QColor& text) {
    // Starts at the highest possible ratio, so an area outside the face returns 21.
    double least = 21;
    const QRect inside = area & face.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            least = std::min(least, contrastRatio(face.pixelColor(x, y), text));
    return least;
}

KeyRims keyRimsAcross(const QImage& face, const QRect& hotSpot, int y, int margin) {
    KeyRims rims;
    const int centre = hotSpot.center().x();
    // Each scan stops at the hot spot's centre or at the first rim column; with none found, that
    // side stays -1.
    for (int x = std::max(0, hotSpot.left() - margin); x < centre && rims.left < 0; ++x)
        if (qGray(face.pixel(x, y)) >= RimGrey) rims.left = x;
    for (int x = std::min(face.width() - 1, hotSpot.right() + margin); x > centre && rims.right < 0; --x)
        if (qGray(face.pixel(x, y)) >= RimGrey) rims.right = x;
    return rims;
}

}  // namespace testing_support
