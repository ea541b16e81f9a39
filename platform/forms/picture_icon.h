#pragma once
#include <QIcon>
#include <QPixmap>

namespace forms {

// An icon of one picture that hands out the picture itself. A QIcon made from a pixmap files
// every pixmap it is asked for in Qt's global pixmap cache under that pixmap's own key, and the
// window system asks for one each time a window's icon is set: a window whose icon is a new
// frame on every tick would leave every frame there (measured: all of 38,800 icon frames still
// held after ten minutes of one station). Nothing keeps these pixmaps but the icon.
QIcon pictureIcon(const QPixmap& picture);

}  // namespace forms
