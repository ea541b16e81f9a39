/*
 * Finds a window's place on the screen and the frame its window manager gave it by running xprop
 * for _NET_FRAME_EXTENTS and xwininfo for geometry and map state, then parsing their text. The
 * extents are read first: without them the window is not framed yet, and xwininfo is not run. Any
 * tool failure or missing field gives nullopt.
 */
#include "window_frame.h"

#include "child_process.h"

#include <regex>
#include <sstream>

namespace tray_test {
namespace {

// The limit for each tool run; runForOutput kills a tool that takes longer.
constexpr std::chrono::milliseconds toolLimit{5000};

std::string hex(XWindowId id) {
    std::ostringstream out;
    out << "0x" << std::hex << id;
    return out.str();
}

// The number after `label` on one of xwininfo's lines ("  Absolute upper-left X:  1").
std::optional<int> field(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    // stoi skips the spaces after the label and stops at the first non-digit; no number there
    // throws std::invalid_argument.
    return std::stoi(text.substr(at + label.size()));
}

}  // namespace

std::optional<FramedWindow> framedWindow(const std::string& display, XWindowId window) {
    const auto extents =
        runForOutput({"xprop", "-display", display, "-id", hex(window), "_NET_FRAME_EXTENTS"}, toolLimit);
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1": left, right, top, bottom.
    static const std::regex extentsLine(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))");
    std::smatch m;
    if (!extents || !std::regex_search(*extents, m, extentsLine)) return std::nullopt;
    const auto info = runForOutput({"xwininfo", "-display", display, "-id", hex(window)}, toolLimit);
    if (!info) return std::nullopt;
    const auto x = field(*info, "Absolute upper-left X:");
    const auto y = field(*info, "Absolute upper-left Y:");
    const auto width = field(*info, "Width:");
    const auto height = field(*info, "Height:");
    if (!x || !y || !width || !height) return std::nullopt;
    FramedWindow framed;
    framed.clientX = *x;
    framed.clientY = *y;
    framed.clientWidth = *width;
    framed.clientHeight = *height;
    framed.frameLeft = std::stoi(m[1].str());
    framed.frameRight = std::stoi(m[2].str());
    framed.frameTop = std::stoi(m[3].str());
    framed.frameBottom = std::stoi(m[4].str());
    // IsViewable means the window and all its ancestors are mapped.
    framed.viewable = info->find("Map State: IsViewable") != std::string::npos;
    return framed;
}

}  // namespace tray_test
