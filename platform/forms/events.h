#pragma once
// The shapes of event handlers. A handler is a std::function member of the window or control,
// named as the event (Click, Change, MouseDown, Timer, Load...), bound in the window's
// constructor:  cmdHelp.Click = [this] { cmdHelp_Click(); };
#include <functional>

namespace forms {

using Event = std::function<void()>;
// Button: the button pressed or released (1 left, 2 right, 4 middle) for MouseDown/MouseUp, all
// buttons held for MouseMove; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in the unit of the control's
// container (of the window or picture box itself for their own events).
using MouseEvent = std::function<void(int Button, int Shift, double X, double Y)>;
// KeyCode: the platform's virtual-key code; setting it to 0 stops the key here.
using KeyEvent = std::function<void(int& KeyCode, int Shift)>;
// KeyAscii: the character; setting it to 0 swallows it.
using KeyPressEvent = std::function<void(int& KeyAscii)>;
using CancelEvent = std::function<void(int& Cancel)>;
// UnloadMode: 0 the window's Close command, 1 code (Unload), 2 system shutdown.
using QueryUnloadEvent = std::function<void(int& Cancel, int UnloadMode)>;

enum UnloadMode { UnloadFromControlMenu = 0, UnloadFromCode = 1, UnloadFromShutdown = 2 };

}  // namespace forms
