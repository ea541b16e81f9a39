/*
 * Runs xwininfo on a display and turns its text into window records or a map-state answer.
 * windowsBelow and windowsBelowRoot share windowsIn, which keeps only the indented tree lines and
 * splits each one into a hex id and the rest of the line.
 */
#include "x_windows.h"

#include "child_process.h"

#include <regex>
#include <sstream>

namespace tray_test {
namespace {

constexpr std::chrono::milliseconds xwininfoLimit{5000};

std::optional<std::vector<XWindowLine>> windowsIn(const std::vector<std::string>& xwininfoArgs) {
    const std::optional<std::string> output = runForOutput(xwininfoArgs, xwininfoLimit);
    if (!output) return std::nullopt;
    // Tree lines are indented window ids; the header lines ("  Root window id: ...") are not.
    static const std::regex treeLine(R"(^\s+(0x[0-9a-fA-F]+)\s+(.*)$)");
    std::vector<XWindowLine> windows;
    std::istringstream lines(*output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // stoul with base 16 accepts the 0x prefix; for example, "     0x400007 (has no name): ()"
        // gives id 4194311 and description "(has no name): ()".
        if (std::regex_match(line, m, treeLine)) windows.push_back({std::stoul(m[1].str(), nullptr, 16), m[2].str()});
    }
    return windows;
}

// The 0x-prefixed lowercase hex form that xwininfo's -id accepts.
std::string hex(XWindowId id) {
    std::ostringstream out;
    out << "0x" << std::hex << id;
    return out.str();
}

}  // namespace

std::optional<std::vector<XWindowLine>> windowsBelow(const std::string& display, XWindowId parent) {
    return windowsIn({"xwininfo", "-display", display, "-id", hex(parent), "-tree"});
}

std::optional<std::vector<XWindowLine>> windowsBelowRoot(const std::string& display) {
    return windowsIn({"xwininfo", "-display", display, "-root", "-tree"});
}

bool isViewable(const std::string& display, XWindowId window) {
    const std::optional<std::string> output =
        runForOutput({"xwininfo", "-display", display, "-id", hex(window)}, xwininfoLimit);
    // A failed run, for example for an unknown id, reads as not viewable.
    return output && output->find("Map State: IsViewable") != std::string::npos;
}

}  // namespace tray_test
