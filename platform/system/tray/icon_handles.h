#pragma once
// Icon handles: the 32-bit numbers that stand for icons in the records the system passes around
// (the notification-area record's hIcon). Whoever makes a handle owns it and destroys it when
// the picture it stands for is released; until then iconOf gives the icon back.
#include <QIcon>
#include <cstdint>

namespace sys {

using HICON = uint32_t;

HICON createIconHandle(const QIcon& icon);  // 0 for a null icon
QIcon iconOf(HICON icon);                   // a null icon for 0, unknown or destroyed handles
int32_t DestroyIcon(HICON icon);            // 1 when the handle was live, else 0

}  // namespace sys
