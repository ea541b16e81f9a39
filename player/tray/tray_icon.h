#pragma once
// TrayIcon: a minimized player window leaves the taskbar for the notification area, and the
// icon's left button (on some windows also its right button) opens the "Systray" menu with
// "Restore" and "Exit". Unloading a window that has the icon removes it and ends the program.
//
// Each window keeps its own notification-area record, so one window's size changes never remove
// another window's icon. Where the desktop has no notification area the icon cannot be added, and
// the window then stays minimized on the taskbar instead of vanishing.
#include "forms/form.h"
#include "forms/menu.h"
#include "player_window_switches.h"
#include "system/tray/notify_icon.h"

#include <QString>
#include <vector>

struct TraySwitches {
    // The icon's mouse messages that open the menu (513 left button down, 516 right button
    // down). None: the window has no icon and stays on the taskbar when minimized.
    std::vector<int> menuMessages{513};
    // Unloading the window removes the icon and ends the program.
    bool unloadEndsProgram = true;
};

// A player window's tray switches.
TraySwitches traySwitchesOf(const PlayerWindowSwitches& switches);

class TrayIcon {
public:
    TrayIcon(forms::Form& window, forms::Menu& mnusystray, forms::Menu& mnuRestore, forms::Menu& mnuExit,
             TraySwitches switches = {});
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // The handlers the component binds on its window.
    void Form_Resize();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void mnuRestore_Click();
    void mnuExit_Click();
    void Form_Unload(int& Cancel);

    // The record as last filled, for the tests that look at what went to the shell.
    const sys::NOTIFYICONDATA& record() const { return TrayIconData; }

private:
    void addIcon();
    void removeIcon();

    forms::Form& window_;
    forms::Menu& mnusystray_;
    TraySwitches switches_;
    sys::NOTIFYICONDATA TrayIconData{};
    bool inArea_ = false;  // the record's icon is in the notification area now
};

// The tip as the record carries it: the caption cut to 63 characters, one NUL, blanks to 64.
void fillTip(char (&szTip)[64], const QString& caption);
