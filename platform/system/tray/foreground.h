#pragma once
// Bringing a window to the front.
#include "runtime/handles.h"

#include <cstdint>

namespace sys {

// Raises the window (or the window a control lies in) and asks for the keyboard focus; the
// desktop may only flash it. 1 for a live window, 0 otherwise.
int32_t SetForegroundWindow(rt::Hwnd window);

}  // namespace sys
