#pragma once
// Window handles: the 32-bit numbers that stand for windows and windowed controls in the
// records the system passes around (tray icon data, region calls, shell calls). A handle is
// given out once per widget and stays valid while the widget lives.
#include <QWidget>
#include <cstdint>

namespace rt {

using Hwnd = int32_t;

Hwnd handleOf(QWidget* widget);  // 0 for nullptr
QWidget* widgetOf(Hwnd handle);  // nullptr once the widget is gone or for an unknown handle

}  // namespace rt
