/*
 * Turns Qt key events into the platform's key numbers: virtualKeyCode for KeyDown and KeyUp,
 * shiftState for their shift argument, and keyAscii for KeyPress. A result of 0 means there is no
 * such number, and the key router then raises none of those events for the key.
 */
#include "forms/keyboard.h"

#include <QKeyEvent>

namespace forms {

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Letters and digits share their codes with Qt's.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    // Digits typed on the keypad get the numpad codes: keypad 7 gives KeyNumpad0 + 7. Digits on
    // the main row keep Qt's code.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return modifiers.testFlag(Qt::KeypadModifier) ? KeyNumpad0 + (qtKey - Qt::Key_0) : qtKey;
    // Function keys count up from F1: F5 gives KeyF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return KeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return KeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyReturn;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt: return KeyMenu;
    case Qt::Key_Pause: return KeyPause;
    case Qt::Key_CapsLock: return KeyCapital;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Insert: return KeyInsert;
    case Qt::Key_Delete: return KeyDelete;
    // An asterisk off the keypad has no code of its own and gives 0, so no KeyDown or KeyUp is
    // raised for it.
    case Qt::Key_Asterisk: return modifiers.testFlag(Qt::KeypadModifier) ? KeyMultiply : 0;
    // Off the keypad, Plus gives the same code as Equal, 187.
    case Qt::Key_Plus: return modifiers.testFlag(Qt::KeypadModifier) ? KeyAdd : 187;
    case Qt::Key_Minus: return modifiers.testFlag(Qt::KeypadModifier) ? KeySubtract : 189;
    case Qt::Key_Period: return modifiers.testFlag(Qt::KeypadModifier) ? KeyDecimal : 190;
    case Qt::Key_Slash: return modifiers.testFlag(Qt::KeypadModifier) ? KeyDivide : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
    }
}

// Bit 1 is Shift, 2 is Ctrl and 4 is Alt; Shift with Ctrl gives 3. Other modifiers, such as the
// keypad one, add nothing.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) bits |= 1;
    if (modifiers.testFlag(Qt::ControlModifier)) bits |= 2;
    if (modifiers.testFlag(Qt::AltModifier)) bits |= 4;
    return bits;
}

// Returns the character code a key types, or 0 when it types none; KeyPress is raised only for a
// non-zero result.
int keyAscii(const QKeyEvent& event) {
    // Control keys that type a character of their own.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    // Ctrl with a letter types the letter's control character (Ctrl+P is 16), whatever text
    // the desktop reports with it.
    if (event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier) &&
        event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char16_t unit = text.at(0).unicode();
    // Control characters below 32 pass through as they are; codes 127 to 159 give 0, so they raise
    // no KeyPress.
    if (unit < 32 || (unit >= 127 && unit < 160)) return unit < 32 ? unit : 0;
    // Only the first character counts, as its Latin-1 byte; 0 if the conversion yields nothing.
    const QByteArray latin = text.left(1).toLatin1();
    return latin.isEmpty() ? 0 : static_cast<unsigned char>(latin.at(0));
}

}  // namespace forms
