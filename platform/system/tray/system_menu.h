#pragma once
// A window's system menu, as far as the windows change it: items can be removed, and a window
// whose menu has lost its Close item has no close box and ignores the desktop's close requests
// (the forms window's close command goes with the item). Unloading it from code still works.
#include "runtime/handles.h"

#include <cstdint>

namespace sys {

using HMENU = uint32_t;

constexpr uint32_t MF_BYCOMMAND = 0x0000;
constexpr uint32_t MF_BYPOSITION = 0x0400;
constexpr uint32_t MF_REMOVE = 0x1000;

// Command ids of the items: Restore, Move, Size, Minimize, Maximize, a separator (id 0), Close.
constexpr uint32_t SC_SIZE = 0xF000;
constexpr uint32_t SC_MOVE = 0xF010;
constexpr uint32_t SC_MINIMIZE = 0xF020;
constexpr uint32_t SC_MAXIMIZE = 0xF030;
constexpr uint32_t SC_CLOSE = 0xF060;
constexpr uint32_t SC_RESTORE = 0xF120;

// The window's system menu (made on first use: the seven items above). With `revert` non-zero
// the menu gets all its items back and the result is 0. 0 for anything but a forms window.
HMENU GetSystemMenu(rt::Hwnd window, int32_t revert);

// Number of items; -1 for an unknown menu.
int32_t GetMenuItemCount(HMENU menu);

// Removes the item at `item` (a position with MF_BYPOSITION, else a command id). 1 on success;
// 0 for an unknown menu or item.
int32_t RemoveMenu(HMENU menu, uint32_t item, uint32_t flags);

// Repaints the window's frame (its close box already follows the menu). 1 for a forms window.
int32_t DrawMenuBar(rt::Hwnd window);

}  // namespace sys
