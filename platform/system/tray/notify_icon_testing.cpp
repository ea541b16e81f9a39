#include "system/tray/notify_icon_testing.h"

namespace sys::testing {

FakeNotificationArea::FakeNotificationArea() { setNotificationAreaStandIn(this); }

FakeNotificationArea::~FakeNotificationArea() {
    setNotificationAreaStandIn(nullptr);
    // An icon that goes leaves the notification area with it.
    for (auto& [key, icon] : icons_) delete icon.data();
}

void FakeNotificationArea::iconAdded(rt::Hwnd window, uint32_t id, QSystemTrayIcon* icon) {
    icons_[{window, id}] = icon;
}

std::vector<NotifyIconState> FakeNotificationArea::icons() const {
    std::vector<NotifyIconState> out;
    for (const auto& [key, icon] : icons_)
        if (icon) out.push_back({key.first, key.second, icon->toolTip(), icon->icon()});
    return out;
}

bool FakeNotificationArea::activate(rt::Hwnd window, uint32_t id, QSystemTrayIcon::ActivationReason reason) {
    const auto it = icons_.find({window, id});
    if (it == icons_.end() || !it->second) return false;
    // Runs the same onActivated path as a real click.
    emit it->second->activated(reason);
    return true;
}

}  // namespace sys::testing
