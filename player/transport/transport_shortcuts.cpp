/*
 * Hooks the window's KeyDown and raises the play, next, previous or stop click for its letter held
 * with Ctrl alone. KeyCode is left unchanged.
 */
#include "transport/transport_shortcuts.h"

#include "forms/dispatch.h"
#include "player_window.h"

namespace {

// Exactly Ctrl: with Shift or Alt as well, no shortcut matches.
constexpr int CtrlOnly = 2;

}  // namespace

TransportShortcuts::TransportShortcuts(PlayerWindow& window) : window_(window) {
    window.KeyDown = [this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); };
}

void TransportShortcuts::Form_KeyDown(int& KeyCode, int Shift) {
    // The four tests are independent, and any one KeyCode matches at most one of them.
    if (KeyCode == 80 && Shift == CtrlOnly) forms::raiseHandler(&window_, window_.play.Click);
    if (KeyCode == 78 && Shift == CtrlOnly) forms::raiseHandler(&window_, window_.next.Click);
    if (KeyCode == 82 && Shift == CtrlOnly) forms::raiseHandler(&window_, window_.previous.Click);
    if (KeyCode == 83 && Shift == CtrlOnly) forms::raiseHandler(&window_, window_.stop.Click);
}
