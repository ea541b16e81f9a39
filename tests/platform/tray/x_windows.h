#pragma once
// What an X display shows, asked from outside the program with xwininfo, as a user's tools see
// it rather than as Qt believes it is.
#include <optional>
#include <string>
#include <vector>

namespace tray_test {

using XWindowId = unsigned long;

struct XWindowLine {
    XWindowId id = 0;
    std::string description;  // the rest of xwininfo's line: name, class, geometry
};

// Every window below `parent` (all levels), or nullopt when xwininfo fails.
std::optional<std::vector<XWindowLine>> windowsBelow(const std::string& display, XWindowId parent);
// The same below the root window.
std::optional<std::vector<XWindowLine>> windowsBelowRoot(const std::string& display);

// True when the window is mapped and all its ancestors are (xwininfo's IsViewable).
bool isViewable(const std::string& display, XWindowId window);

}  // namespace tray_test
