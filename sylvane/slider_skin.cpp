/*
 * Loads the slider's ten skin pictures from the Qt resources and repaints the seven-pixel channel
 * of the track slices in a chosen colour. Horizontal slices take the colour down column 0 and
 * vertical slices along row 0, both over indices 6 to 12. recolourEmpty paints both empty slices;
 * recolourFull paints only the filled slice that style picks, the vertical one when style equals
 * vertical and the horizontal one otherwise.
 */
#include "slider_skin.h"

#include "slider_mapping.h"

namespace sylvane {
namespace {

constexpr int ChannelFirst = 6;
constexpr int ChannelLast = 12;

// Converting to RGB32 gives every picture a format that setPixel writes a plain QRgb into,
// whatever format the PNG had.
QImage picture(const char* name) {
    return QImage(QStringLiteral(":/sylvane/skin/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_RGB32);
}

// Channel pixels are written as the colour's plain RGB; a system colour resolves first.
QRgb pixelOf(rt::OleColor colour) { return rt::toQColor(colour).rgb(); }

void recolourColumn(QImage& slice, QRgb pixel) {
    for (int row = ChannelFirst; row <= ChannelLast; ++row) slice.setPixel(0, row, pixel);
}

void recolourRow(QImage& slice, QRgb pixel) {
    for (int column = ChannelFirst; column <= ChannelLast; ++column) slice.setPixel(column, 0, pixel);
}

}  // namespace

SliderSkin SliderSkin::load() {
    return SliderSkin{picture("PicLeft"),      picture("PicRight"),     picture("PicHandle"), picture("PicFullFill"),
                      picture("PicEmptyFill"), picture("PicUp"),        picture("PicDown"),   picture("PicHandle2"),
                      picture("PicFullFill2"), picture("PicEmptyFill2")};
}

void SliderSkin::recolourEmpty(rt::OleColor colour) {
    recolourColumn(PicEmptyFill, pixelOf(colour));
    recolourRow(PicEmptyFill2, pixelOf(colour));
}

void SliderSkin::recolourFull(int32_t style, rt::OleColor colour) {
    if (style == vertical)
        recolourRow(PicFullFill2, pixelOf(colour));
    else
        recolourColumn(PicFullFill, pixelOf(colour));
}

}  // namespace sylvane
