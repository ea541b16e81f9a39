#pragma once
// Drawing code of the slider's skin: a dark metallic rail on a near-black ground, lit from the
// top in the horizontal pictures. The vertical pictures are the horizontal ones turned a quarter
// to the left, so that the low end (left) comes to the bottom and the light comes from the left.
// The make_skin tool writes these pictures out; the library embeds what it writes.
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace skin_art {

struct Picture {
    QString name;  // the picture's name in the control, which is also its file name
    QImage image;  // 24-bit
};

// The channel of the track slices: rows (horizontal) or columns (vertical) 6 to 12.
constexpr int ChannelFirst = 6;
constexpr int ChannelLast = 12;
const QColor StoredFill(255, 127, 0);  // the channel of the filled slices as stored
const QColor StoredEmpty(12, 12, 14);  // the channel of the empty slices as stored

// The ten pictures: PicLeft, PicRight, PicHandle, PicFullFill, PicEmptyFill and their vertical
// twins PicUp, PicDown, PicHandle2, PicFullFill2, PicEmptyFill2.
std::vector<Picture> slider_pictures();

// The 16 x 15 toolbox picture, 16 colours.
QImage toolbox_bitmap();

}  // namespace skin_art
