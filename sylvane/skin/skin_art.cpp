// Pixel art of the slider skin. Every picture is computed pixel by pixel: the caps and the handle
// are rounded metal blocks whose edges are blended into the ground by 4 x 4 supersampling, so
// that they stay crisp at their tiny sizes.
#include "skin_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace skin_art {
namespace {

const QColor Ground(16, 16, 18);

// A steel grey of brightness v, a touch blue like brushed steel.
QColor steel(double v) {
    auto clamp = [](double c) { return std::clamp(static_cast<int>(std::lround(c)), 0, 255); };
    return QColor(clamp(v), clamp(v + 1), clamp(v + 5));
}

QColor mix(const QColor& under, const QColor& over, double amount) {
    auto channel = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(channel(under.red(), over.red()), channel(under.green(), over.green()),
                  channel(under.blue(), over.blue()));
}

// Whether the point lies inside the rectangle [left, right] x [top, bottom] whose corners are
// rounded with `radius` on the sides that `roundLeft` / `roundRight` name.
bool insideRounded(double x, double y, double left, double top, double right, double bottom, double radius,
                   bool roundLeft, bool roundRight) {
    if (x < left || x > right || y < top || y > bottom) return false;
    double cx = x;
    if (roundLeft && x < left + radius)
        cx = left + radius;
    else if (roundRight && x > right - radius)
        cx = right - radius;
    else
        return true;
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

// Share of the pixel (x, y) that the shape covers, from 4 x 4 samples.
double coverage(int x, int y, const std::function<bool(double, double)>& inside) {
    int hits = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) hits += inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) ? 1 : 0;
    return hits / 16.0;
}

QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Ground);
    return image;
}

// The rail's cross-section, top to bottom; the channel rows are filled in by the callers.
QColor railRow(int row) {
    static const double shade[20] = {16, 22, 58, 104, 80, 24, 0, 0, 0, 0, 0, 0, 0, 98, 68, 48, 32, 22, 16, 16};
    if (row <= 1 || row >= 18) return Ground;
    return steel(shade[row]);
}

QImage trackSlice(const QColor& channel) {
    QImage image = blank(1, 20);
    for (int row = 0; row < 20; ++row)
        image.setPixelColor(0, row, row >= ChannelFirst && row <= ChannelLast ? channel : railRow(row));
    return image;
}

// Metal of an end cap at row y: bright under the light at the top, darkening downwards, with a
// bright top edge and a dark bottom edge.
double capMetal(int y) {
    if (y <= 1) return 214;
    if (y >= 18) return 34;
    const double t = (y - 1) / 17.0;
    return 48 + 130 * std::pow(1 - t, 1.3);
}

// An end cap `width` pixels wide; the rail enters it on the side `railOnRight` names, where a
// dark seam parts the cap from the rail.
QImage endCap(int width, bool railOnRight, bool withGrip) {
    QImage image = blank(width, 20);
    const double radius = 6;
    auto inside = [&](double x, double y) {
        return railOnRight ? insideRounded(x, y, 1, 1, width + radius, 19, radius, true, false)
                           : insideRounded(x, y, -radius, 1, width - 1, 19, radius, false, true);
    };
    const int seam = railOnRight ? width - 1 : 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < width; ++x) {
            double v = capMetal(y);
            if (x == seam) v *= 0.45;
            // The outer end catches a little more light than the face.
            const int fromOuterEnd = railOnRight ? x - 1 : width - 2 - x;
            if (fromOuterEnd == 0 && y > 1 && y < 18) v += 26;
            if (withGrip && y >= 5 && y <= 14) {
                const int g = railOnRight ? x : x - 1;
                if (g == 3 || g == 6 || g == 9) v += 46;
                if (g == 4 || g == 7 || g == 10) v -= 38;
            }
            image.setPixelColor(x, y, mix(Ground, steel(v), coverage(x, y, inside)));
        }
    }
    return image;
}

// The handle: a small steel block lit from the top, with a white top edge and a grip notch.
QImage handle() {
    const int w = 19, h = 10;
    QImage image = blank(w, h);
    auto inside = [&](double x, double y) { return insideRounded(x, y, 0, 0, w, h, 2, true, true); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double v = 212 - 118 * (y - 1) / double(h - 3);
            if (x == 0) v = std::max(v + 30, 150.0);
            if (x == w - 1) v = 74;
            if (y == h - 1) v = 44;
            if (y == 0) v = 255;
            const bool grip = y >= 2 && y <= h - 3;
            if (grip && x == 9) v = 58;
            if (grip && x == 10) v = 226;
            QColor c = steel(v);
            if (y == 0) c = QColor(255, 255, 255);
            image.setPixelColor(x, y, mix(Ground, c, coverage(x, y, inside)));
        }
    }
    return image;
}

// Turns a horizontal picture a quarter to the left: its left end comes to the bottom and its top
// to the left.
QImage turnedLeft(const QImage& horizontal) {
    const int w = horizontal.width(), h = horizontal.height();
    QImage turned(h, w, QImage::Format_RGB888);
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < h; ++x) turned.setPixelColor(x, y, horizontal.pixelColor(w - 1 - y, x));
    return turned;
}

}  // namespace

std::vector<Picture> slider_pictures() {
    const QImage left = endCap(11, true, false);
    const QImage right = endCap(14, false, true);
    const QImage knob = handle();
    const QImage full = trackSlice(StoredFill);
    const QImage empty = trackSlice(StoredEmpty);
    return {
        {"PicLeft", left},
        {"PicRight", right},
        {"PicHandle", knob},
        {"PicFullFill", full},
        {"PicEmptyFill", empty},
        {"PicUp", turnedLeft(right)},
        {"PicDown", turnedLeft(left)},
        {"PicHandle2", turnedLeft(knob)},
        {"PicFullFill2", turnedLeft(full)},
        {"PicEmptyFill2", turnedLeft(empty)},
    };
}

QImage toolbox_bitmap() {
    // The 16 colours of the classic palette; the picture is a small slider on the toolbox grey.
    const QRgb palette[16] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    // One row a line: '.' toolbox grey, '#' black, 'g' dark grey, 'w' white, 'y' yellow, 'r' red,
    // 'm' maroon.
    static const char* rows[15] = {
        "................", "................", "................", ".......www......", ".......w.#......",
        "gggggggw.#gggggg", "#ggggggw.#ggggg#", "#yyyrrrw.#.....#", "#yyyrrmw.#.....#", "#wwwwwww.#wwwww#",
        "#######w.#######", ".......w.#......", ".......w##......", "................", "................",
    };
    QImage image(16, 15, QImage::Format_Indexed8);
    image.setColorCount(16);
    for (int i = 0; i < 16; ++i) image.setColor(i, palette[i]);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            int index = 7;
            switch (rows[y][x]) {
            case '#': index = 0; break;
            case 'g': index = 8; break;
            case 'w': index = 15; break;
            case 'y': index = 11; break;
            case 'r': index = 9; break;
            case 'm': index = 1; break;
            default: index = 7; break;
            }
            image.setPixel(x, y, index);
        }
    }
    return image;
}

}  // namespace skin_art
