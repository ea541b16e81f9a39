#pragma once
// An X server of the test run's own, set up as a user's desktop: Xvfb on a free display, openbox as the window
// manager (it frames, places, minimizes and restores windows as a desktop does) and wmsystemtray as the
// notification area (a plain window, which openbox places).
#include "x_windows.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace tray_test {

class TrayDisplay {
public:
    // Starts the three and waits up to `limit` for each to come up. On failure whyNot() says what
    // is missing and nothing is left running.
    explicit TrayDisplay(std::chrono::milliseconds limit);
    ~TrayDisplay();  // stops them by process id
    TrayDisplay(const TrayDisplay&) = delete;
    TrayDisplay& operator=(const TrayDisplay&) = delete;

    bool ready() const { return whyNot_.empty(); }
    const std::string& whyNot() const { return whyNot_; }
    const std::string& display() const { return display_; }  // ":N"
    XWindowId trayWindow() const { return trayWindow_; }

private:
    bool startServer(std::chrono::milliseconds limit);
    bool startServerOn(int number, std::chrono::steady_clock::time_point deadline);
    bool startWindowManager(std::chrono::milliseconds limit);
    bool startTray(std::chrono::milliseconds limit);
    void stop();

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    pid_t tray_ = -1;
    std::string display_;
    XWindowId trayWindow_ = 0;
    std::string whyNot_;
};

// The display the test binary's main started, for the tests to use; null when none.
const TrayDisplay* currentTrayDisplay();
void setCurrentTrayDisplay(const TrayDisplay* display);

}  // namespace tray_test
