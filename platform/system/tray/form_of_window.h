#pragma once
// The forms window behind a window handle, for the calls that act on a window's own behaviour
// (its close command, its MouseMove).
#include "runtime/handles.h"

namespace forms {
class Form;
}

namespace sys {

// The window whose top-level widget the handle names; nullptr for a control, a plain widget, a
// destroyed window or an unknown handle.
forms::Form* formOfWindow(rt::Hwnd window);

}  // namespace sys
