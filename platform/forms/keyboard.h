#pragma once
// Keys as the handlers receive them: the platform's virtual-key codes and shift bits.
#include <QtCore/qnamespace.h>

class QKeyEvent;

namespace forms {

enum KeyCodeValue {
    KeyBack = 8,
    KeyTab = 9,
    KeyReturn = 13,
    KeyShift = 16,
    KeyControl = 17,
    KeyMenu = 18,
    KeyPause = 19,
    KeyCapital = 20,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyInsert = 45,
    KeyDelete = 46,
    Key0 = 48,
    KeyA = 65,
    KeyZ = 90,
    KeyNumpad0 = 96,
    KeyMultiply = 106,
    KeyAdd = 107,
    KeySubtract = 109,
    KeyDecimal = 110,
    KeyDivide = 111,
    KeyF1 = 112,
    KeyF24 = 135,
};

// The virtual-key code of a Qt key (0 for keys without one).
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = {});
// Shift bits: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);
// The character a key press types (0 when it types none: arrows, function keys...).
int keyAscii(const QKeyEvent& event);

}  // namespace forms
