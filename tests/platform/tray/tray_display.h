#pragma once
// An X server of the test run's own with a notification area on it: Xvfb on a free display, and wmsystemtray as the
// tray (in its plain-window mode, as there is no window manager to dock it).
#include "x_windows.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace tray_test {

class TrayDisplay {
public:
    // Starts both and waits up to `limit` for each to come up. On failure whyNot() says what
    // is missing and nothing is left running.
    explicit TrayDisplay(std::chrono::milliseconds limit);
    ~TrayDisplay();  // stops both by process id
    TrayDisplay(const TrayDisplay&) = delete;
    TrayDisplay& operator=(const TrayDisplay&) = delete;

    bool ready() const { return whyNot_.empty(); }
    const std::string& whyNot() const { return whyNot_; }
    const std::string& display() const { return display_; }  // ":N"
    XWindowId trayWindow() const { return trayWindow_; }

private:
    bool startServer(std::chrono::milliseconds limit);
    bool startServerOn(int number, std::chrono::steady_clock::time_point deadline);
    bool startTray(std::chrono::milliseconds limit);
    void stop();

    pid_t server_ = -1;
    pid_t tray_ = -1;
    std::string display_;
    XWindowId trayWindow_ = 0;
    std::string whyNot_;
};

// The display the test binary's main started, for the tests to use; null when none.
const TrayDisplay* currentTrayDisplay();
void setCurrentTrayDisplay(const TrayDisplay* display);

}  // namespace tray_test
