#pragma once
// Test-only: a notification area where the machine has none (offscreen, bare Xvfb). The
// program never uses it.
#include "runtime/handles.h"

#include <QIcon>
#include <QString>
#include <QSystemTrayIcon>
#include <cstdint>
#include <vector>

namespace sys::testing {

struct NotifyIconState {
    rt::Hwnd window;
    uint32_t id;
    QString tip;
    QIcon icon;
};

// While it lives, Shell_NotifyIconA works as if the desktop had a notification area; the icons
// are real QSystemTrayIcon objects that are never shown.
class FakeNotificationArea {
public:
    FakeNotificationArea();
    ~FakeNotificationArea();
    FakeNotificationArea(const FakeNotificationArea&) = delete;
    FakeNotificationArea& operator=(const FakeNotificationArea&) = delete;

    std::vector<NotifyIconState> icons() const;
    // The user clicks the icon: its QSystemTrayIcon reports the activation. false when there
    // is no such icon.
    bool activate(rt::Hwnd window, uint32_t id, QSystemTrayIcon::ActivationReason reason);
};

}  // namespace sys::testing
