#pragma once
// Where a window really is on an X display with a window manager, asked from outside the program
// as a user's tools see it: the client area's place and size on the screen and the frame the
// window manager put around it.
#include "x_windows.h"

#include <optional>
#include <string>

namespace tray_test {

struct FramedWindow {
    int clientX = 0, clientY = 0;  // the client area's top-left on the screen, in pixels
    int clientWidth = 0, clientHeight = 0;
    int frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;  // _NET_FRAME_EXTENTS
    bool viewable = false;

    int frameX() const { return clientX - frameLeft; }
    int frameY() const { return clientY - frameTop; }
};

// nullopt until the window manager has framed the window (it names the frame's extents) or when
// the tools fail.
std::optional<FramedWindow> framedWindow(const std::string& display, XWindowId window);

}  // namespace tray_test
