#include "tray_display.h"

#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace tray_test {
namespace {

using Clock = std::chrono::steady_clock;

const TrayDisplay* current = nullptr;

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Xvfb writes the display number it took, then a newline, once it accepts clients.
std::string readDisplayNumber(int fd, Clock::time_point deadline) {
    std::string text;
    while (Clock::now() < deadline && text.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char buffer[16];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;  // the server went away
        text.append(buffer, size_t(n));
    }
    const size_t end = text.find('\n');
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

}  // namespace

const TrayDisplay* currentTrayDisplay() { return current; }
void setCurrentTrayDisplay(const TrayDisplay* display) { current = display; }

TrayDisplay::TrayDisplay(std::chrono::milliseconds limit) {
    const std::vector<std::string> missing =
        missingPrograms({"Xvfb", "openbox", "wmsystemtray", "xwininfo", "xprop", "xdotool"});
    if (!missing.empty()) {
        whyNot_ = "not installed: " + joined(missing) + " (scripts/setup.sh installs them)";
        return;
    }
    // The tray first: a tray that maps its window while openbox is starting up is left unmapped
    // about every other time, while openbox takes over a tray window already on the screen.
    if (!startServer(limit) || !startTray(limit) || !startWindowManager(limit)) stop();
}

TrayDisplay::~TrayDisplay() { stop(); }

bool TrayDisplay::startServer(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> numbers(300, 899);
    for (int attempt = 0; attempt < 5 && Clock::now() < deadline; ++attempt) {
        // A number of its own, far from the low ones other servers take first: a server that
        // is going away on the same number can take the new server's socket file with it.
        const int number = numbers(random);
        if (access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0) continue;
        if (startServerOn(number, deadline)) return true;
    }
    whyNot_ = "Xvfb did not come up within " + std::to_string(limit.count()) + " ms";
    return false;
}

bool TrayDisplay::startServerOn(int number, std::chrono::steady_clock::time_point deadline) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const std::string display = ":" + std::to_string(number);
    server_ = startProcess(
        {"Xvfb", display, "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
        fds[1]);
    close(fds[1]);
    // It writes the number once it accepts clients; it exits instead when the number is taken.
    const bool announced = server_ > 0 && readDisplayNumber(fds[0], deadline) == std::to_string(number);
    close(fds[0]);
    if (announced) {
        display_ = display;
        while (Clock::now() < deadline) {  // a client really gets through
            if (windowsBelowRoot(display_)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    stopProcess(server_);
    server_ = -1;
    display_.clear();
    return false;
}

bool TrayDisplay::startWindowManager(std::chrono::milliseconds limit) {
    windowManager_ = startProcess({"env", "DISPLAY=" + display_, "openbox", "--sm-disable"});
    const auto deadline = Clock::now() + limit;
    // A window manager that follows the desktop conventions names its check window on the root
    // once it manages the screen.
    while (windowManager_ > 0 && Clock::now() < deadline) {
        if (hasExited(windowManager_)) {
            windowManager_ = -1;  // reaped: its number is no longer ours to signal
            break;
        }
        const auto check =
            runForOutput({"xprop", "-display", display_, "-root", "_NET_SUPPORTING_WM_CHECK"}, std::chrono::seconds(5));
        if (check && check->find("window id") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    whyNot_ = "openbox did not take " + display_ + " within " + std::to_string(limit.count()) + " ms";
    return false;
}

bool TrayDisplay::startTray(std::chrono::milliseconds limit) {
    // Without --non-wmaker it would only offer a dock icon window for openbox's dock.
    tray_ = startProcess({"wmsystemtray", "-display", display_, "--non-wmaker"});
    const auto deadline = Clock::now() + limit;
    // It takes the tray selection before it makes its window, so a visible window means the
    // tray is open for icons.
    while (tray_ > 0 && Clock::now() < deadline) {
        if (hasExited(tray_)) {
            tray_ = -1;  // reaped: its number is no longer ours to signal
            break;
        }
        if (const auto windows = windowsBelowRoot(display_)) {
            for (const XWindowLine& window : *windows)
                if (window.description.find("(\"wmsystemtray0\" \"wmsystemtray\")") != std::string::npos &&
                    isViewable(display_, window.id)) {
                    trayWindow_ = window.id;
                    return true;
                }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    whyNot_ = "wmsystemtray did not show its tray on " + display_ + " within " + std::to_string(limit.count()) +
              " ms (it needs the 10x20 font of xfonts-base)";
    return false;
}

void TrayDisplay::stop() {
    stopProcess(tray_);
    stopProcess(windowManager_);
    stopProcess(server_);
    tray_ = windowManager_ = server_ = -1;
}

}  // namespace tray_test
