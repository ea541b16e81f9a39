#pragma once
// Test-only (tw_system_testing): a notification area where the machine has none (offscreen,
// bare Xvfb). The program never links it.
#include "runtime/handles.h"
#include "system/tray/notify_icon.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <cstdint>
#include <map>
#include <utility>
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
class FakeNotificationArea : private NotificationAreaStandIn {
public:
    FakeNotificationArea();
    ~FakeNotificationArea();
    FakeNotificationArea(const FakeNotificationArea&) = delete;
    FakeNotificationArea& operator=(const FakeNotificationArea&) = delete;

    std::vector<NotifyIconState> icons() const;
    // The user clicks the icon: its QSystemTrayIcon reports the activation. false when there
    // is no such icon.
    bool activate(rt::Hwnd window, uint32_t id, QSystemTrayIcon::ActivationReason reason);

private:
    void iconAdded(rt::Hwnd window, uint32_t id, QSystemTrayIcon* icon) override;

    // Every icon added while this area stands in; a removed icon's pointer turns null.
    std::map<std::pair<rt::Hwnd, uint32_t>, QPointer<QSystemTrayIcon>> icons_;
};

}  // namespace sys::testing
