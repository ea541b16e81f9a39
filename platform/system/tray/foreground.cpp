/*
 * Acts on the control's top-level window; 1 whenever the handle resolves to a widget.
 */
#include "system/tray/foreground.h"

#include <QWidget>

namespace sys {

int32_t SetForegroundWindow(rt::Hwnd window) {
    QWidget* widget = rt::widgetOf(window);
    if (!widget) return 0;
    QWidget* top = widget->window();
    top->raise();
    top->activateWindow();
    return 1;
}

}  // namespace sys
