#pragma once
// Notification-area icons: add, change and remove a window's icon with its tip, and pass the
// icon's mouse events to the window as the mouse messages it asked for.
#include "runtime/handles.h"
#include "system/tray/icon_handles.h"

#include <cstdint>

class QSystemTrayIcon;

namespace sys {

constexpr uint32_t NIM_ADD = 0;
constexpr uint32_t NIM_MODIFY = 1;
constexpr uint32_t NIM_DELETE = 2;

constexpr uint32_t NIF_MESSAGE = 1;
constexpr uint32_t NIF_ICON = 2;
constexpr uint32_t NIF_TIP = 4;

constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;

#pragma pack(push, 1)
struct NOTIFYICONDATA {
    uint32_t cbSize;  // 88
    rt::Hwnd hWnd;    // the owning window; with uID it names the icon
    uint32_t uID;
    uint32_t uFlags;            // NIF_* : which of the three fields below count
    uint32_t uCallbackMessage;  // the message the window gets for mouse events on the icon
    HICON hIcon;
    char szTip[64];  // Windows-1252 text up to the first NUL
};
#pragma pack(pop)
static_assert(sizeof(NOTIFYICONDATA) == 88);

// NIM_ADD adds the icon (fails where no notification area exists, for an unknown window, or an
// icon that is already there), NIM_MODIFY changes the fields its flags name, NIM_DELETE removes
// it. 1 on success, 0 on failure. An icon also goes when its window is destroyed.
int32_t Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA* data);

// A click on an icon whose record carries NIF_MESSAGE with the callback message WM_MOUSEMOVE
// raises its window's MouseMove with no button held, Y = 0 and X = the mouse message number in
// pixels (X = message × 15 in a window scaled in twips), which is how the windows tell the
// clicks apart: a left click gives 513 then 514, a double-click 515 and 514, a right click 516
// and 517, a middle click 519 and 520, one after the other, from the event loop. The window
// must be a forms window; other callback messages have no receiver here.

// Something in place of the desktop's notification area, where the desktop has none (offscreen,
// a bare X server). While one is set, NIM_ADD works without the desktop's area, and each new icon
// is handed to it instead of being shown. The fake area of the tests stands in this way
// (system/tray/notify_icon_testing.h); nullptr puts the desktop's area back.
class NotificationAreaStandIn {
public:
    virtual void iconAdded(rt::Hwnd window, uint32_t id, QSystemTrayIcon* icon) = 0;

protected:
    ~NotificationAreaStandIn() = default;
};
void setNotificationAreaStandIn(NotificationAreaStandIn* standIn);

}  // namespace sys
