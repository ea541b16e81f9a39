/*
 * Moves a minimized player window between the taskbar and the notification area. Resize adds or
 * removes the icon, the shell's mouse messages come back through the window's MouseMove and open
 * the menu, and Unload removes the icon before ending the program. The handlers are bound only
 * when the window's switches call for them.
 */
#include "tray/tray_icon.h"

#include "forms/registry.h"
#include "runtime/end.h"
#include "runtime/numbers.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstring>

namespace {

// Every window uses the same id. The shell tells their icons apart by the window handle in the
// record.
constexpr uint32_t TrayIconId = 1;

}  // namespace

// The caption is encoded as windows-1252 and cut to 63 bytes. For "Radio", bytes 0 to 4 hold the
// text, byte 5 the NUL and bytes 6 to 63 blanks.
void fillTip(char (&szTip)[64], const QString& caption) {
    QStringEncoder ansi("windows-1252");
    const QByteArray bytes = ansi(caption);
    // One byte of the 64 is always kept free for the terminating NUL.
    const size_t kept = std::min<size_t>(size_t(bytes.size()), sizeof szTip - 1);
    std::memset(szTip, ' ', sizeof szTip);
    std::memcpy(szTip, bytes.constData(), kept);
    szTip[kept] = '\0';
}

TraySwitches traySwitchesOf(const PlayerWindowSwitches& switches) {
    switch (switches.trayMenu) {
    case TrayMenu::None: return {{}, switches.unloadEndsProgram};
    case TrayMenu::LeftButtonDown: return {{513}, switches.unloadEndsProgram};
    case TrayMenu::LeftOrRightButtonDown: return {{513, 516}, switches.unloadEndsProgram};
    }
    // Reached only for a value outside the listed enumerators: the default switches, left button
    // and program end.
    return {};
}

TrayIcon::TrayIcon(forms::Form& window, forms::Menu& mnusystray, forms::Menu& mnuRestore, forms::Menu& mnuExit,
                   TraySwitches switches)
    : window_(window), mnusystray_(mnusystray), switches_(std::move(switches)) {
    // With no menu messages none of these handlers is bound, so minimizing leaves the window on
    // the taskbar.
    if (!switches_.menuMessages.empty()) {
        window_.Resize = [this] { Form_Resize(); };
        window_.MouseMove = [this](int Button, int Shift, double X, double Y) { Form_MouseMove(Button, Shift, X, Y); };
        mnuRestore.Click = [this] { mnuRestore_Click(); };
        mnuExit.Click = [this] { mnuExit_Click(); };
    }
    if (switches_.unloadEndsProgram) window_.Unload = [this](int& Cancel) { Form_Unload(Cancel); };
}

TrayIcon::~TrayIcon() { sys::DestroyIcon(TrayIconData.hIcon); }

void TrayIcon::Form_Resize() {
    if (window_.WindowState() == forms::StateMinimized)
        addIcon();
    else
        removeIcon();
}

void TrayIcon::addIcon() {
    if (!inArea_) {
        // The handle from an earlier add is released before a new one is made, so the record holds
        // one handle at a time.
        sys::DestroyIcon(TrayIconData.hIcon);
        TrayIconData.cbSize = sizeof TrayIconData;
        TrayIconData.hWnd = window_.hWnd();
        TrayIconData.uID = TrayIconId;
        TrayIconData.uFlags = sys::NIF_MESSAGE | sys::NIF_ICON | sys::NIF_TIP;
        // The shell sends the icon's mouse events as WM_MOUSEMOVE, with the event number in the
        // message data, and that data arrives in Form_MouseMove's X.
        TrayIconData.uCallbackMessage = sys::WM_MOUSEMOVE;
        TrayIconData.hIcon = sys::createIconHandle(QIcon(window_.Icon().pixmap()));
        fillTip(TrayIconData.szTip, window_.Caption());
        // inArea_ becomes true only when the shell accepts the icon.
        inArea_ = sys::Shell_NotifyIconA(sys::NIM_ADD, &TrayIconData) != 0;
    }
    // Without an icon to come back through, the window stays on the taskbar.
    if (!inArea_) return;
    window_.Hide();
    window_.Refresh();
}

void TrayIcon::removeIcon() {
    // The delete is sent even when no icon was added. Resetting inArea_ makes the next minimize
    // add the icon again.
    sys::Shell_NotifyIconA(sys::NIM_DELETE, &TrayIconData);
    inArea_ = false;
}

void TrayIcon::Form_MouseMove(int, int, double X, double) {
    // X comes in twips, so dividing by TwipsPerPixel recovers the event number: X equal to 513
    // times TwipsPerPixel gives 513, the left button down.
    const double message = rt::roundHalfEven(X / rt::TwipsPerPixel);
    if (std::find(switches_.menuMessages.begin(), switches_.menuMessages.end(), int(message)) !=
        switches_.menuMessages.end())
        window_.PopupMenu(mnusystray_);
}

void TrayIcon::mnuRestore_Click() {
    // Restoring raises Resize in the normal state, which removes the icon before the window shows
    // again.
    window_.setWindowState(forms::StateNormal);
    window_.Show();
}

void TrayIcon::mnuExit_Click() { forms::Unload(window_); }

void TrayIcon::Form_Unload(int&) {
    removeIcon();
    // The icon is removed first; ending first would skip this cleanup.
    rt::End();
}
