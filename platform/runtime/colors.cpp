#include "runtime/colors.h"

#include <array>

namespace rt {
namespace {
// The classic platform defaults, indexed by the low byte of a system colour.
constexpr std::array<OleColor, 25> systemDefaults = {
    RGB(212, 208, 200),  // scroll bars
    RGB(58, 110, 165),   // desktop
    RGB(10, 36, 106),    // active title bar
    RGB(128, 128, 128),  // inactive title bar
    RGB(212, 208, 200),  // menu bar
    RGB(255, 255, 255),  // window background
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // title bar text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(10, 36, 106),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(212, 208, 200),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(64, 64, 64),     // 3D dark shadow
    RGB(212, 208, 200),  // 3D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};
}  // namespace

OleColor resolveColor(OleColor color) {
    if (color & 0x80000000u) {
        const OleColor index = color & 0xFFu;
        return index < systemDefaults.size() ? systemDefaults[index] : 0;
    }
    return color & 0x00FFFFFFu;
}

QColor toQColor(OleColor color) {
    const OleColor c = resolveColor(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

OleColor fromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace rt
