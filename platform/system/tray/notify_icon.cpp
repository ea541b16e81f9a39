#include "system/tray/notify_icon.h"

#include "forms/form.h"
#include "system/tray/form_of_window.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QStringDecoder>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <map>

namespace sys {
namespace {

using IconKey = std::pair<rt::Hwnd, uint32_t>;

struct NotifyIcon {
    // A child of the owning window, so it goes when the window goes.
    QPointer<QSystemTrayIcon> icon;
    // Once a record has carried NIF_MESSAGE this stays on; apply never clears it.
    bool sendsMessages = false;
    uint32_t callbackMessage = 0;
};

struct NotificationArea {
    std::map<IconKey, NotifyIcon> icons;
    NotificationAreaStandIn* standIn = nullptr;
};

NotificationArea& area() {
    static NotificationArea a;
    return a;
}

bool areaExists() { return area().standIn || QSystemTrayIcon::isSystemTrayAvailable(); }

QString tipText(const char (&tip)[64]) {
    // strnlen stops at the first NUL or at 64 bytes, so a tip without a NUL reads all 64.
    QStringDecoder ansi("windows-1252");
    return ansi(QByteArrayView(tip, qsizetype(strnlen(tip, sizeof tip))));
}

// An icon that shows nothing, for a record without a usable icon.
QIcon blankIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

void deliver(rt::Hwnd window, uint32_t callbackMessage, uint32_t mouseMessage) {
    // Only a WM_MOUSEMOVE callback has a receiver; any other is dropped.
    if (callbackMessage != WM_MOUSEMOVE) return;
    // X is the mouse message number, e.g. 513 then 514 for a left click.
    if (forms::Form* form = formOfWindow(window)) form->deliverMouseMove(0, 0, int(mouseMessage), 0);
}

std::vector<uint32_t> mouseMessagesFor(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: return {WM_LBUTTONDOWN, WM_LBUTTONUP};
    case QSystemTrayIcon::DoubleClick: return {WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    case QSystemTrayIcon::Context: return {WM_RBUTTONDOWN, WM_RBUTTONUP};
    case QSystemTrayIcon::MiddleClick: return {WM_MBUTTONDOWN, WM_MBUTTONUP};
    // Any other reason, such as Unknown, sends nothing.
    default: return {};
    }
}

// The activation arrives inside the tray's own event handling; the window gets its messages
// afterwards from the event loop, each after the handler of the one before has returned (a
// handler may open a menu and wait).
void onActivated(const IconKey& key, QSystemTrayIcon::ActivationReason reason) {
    const auto it = area().icons.find(key);
    // The entry is read at click time, so the callback message is the one current then.
    if (it == area().icons.end() || !it->second.sendsMessages) return;
    const uint32_t callback = it->second.callbackMessage;
    const auto messages = mouseMessagesFor(reason);
    // The window is looked up again at each delivery, so one that has gone in the meantime gets
    // nothing.
    QTimer::singleShot(0, qApp, [key, callback, messages] {
        for (uint32_t message : messages) deliver(key.first, callback, message);
    });
}

void apply(NotifyIcon& entry, const NOTIFYICONDATA& data) {
    if (data.uFlags & NIF_MESSAGE) {
        entry.sendsMessages = true;
        entry.callbackMessage = data.uCallbackMessage;
    }
    if (data.uFlags & NIF_ICON) {
        const QIcon picture = iconOf(data.hIcon);
        // An unknown or destroyed handle blanks the icon instead of keeping the previous picture.
        entry.icon->setIcon(picture.isNull() ? blankIcon() : picture);
    }
    if (data.uFlags & NIF_TIP) entry.icon->setToolTip(tipText(data.szTip));
}

int32_t add(const NOTIFYICONDATA& data) {
    QWidget* owner = rt::widgetOf(data.hWnd);
    const IconKey key{data.hWnd, data.uID};
    // Fails for an unknown window, with no area, or when the window and id already have an icon.
    if (!owner || !areaExists() || area().icons.count(key)) return 0;
    NotifyIcon entry;
    entry.icon = new QSystemTrayIcon(owner);
    // Set blank first so an icon added without NIF_ICON still has a picture.
    entry.icon->setIcon(blankIcon());
    // When the owning widget is destroyed, it takes the icon along and this handler removes the
    // entry.
    QObject::connect(entry.icon, &QObject::destroyed, [key] { area().icons.erase(key); });
    QObject::connect(entry.icon, &QSystemTrayIcon::activated,
                     [key](QSystemTrayIcon::ActivationReason reason) { onActivated(key, reason); });
    apply(entry, data);
    if (area().standIn)
        area().standIn->iconAdded(data.hWnd, data.uID, entry.icon);
    else
        entry.icon->show();
    area().icons.emplace(key, entry);
    return 1;
}

}  // namespace

int32_t Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA* data) {
    // cbSize must be exactly 88, the packed record's size.
    if (!data || data->cbSize != sizeof(NOTIFYICONDATA)) return 0;
    if (message == NIM_ADD) return add(*data);
    const auto it = area().icons.find({data->hWnd, data->uID});
    // An entry whose icon is already destroyed counts as missing.
    if (it == area().icons.end() || !it->second.icon) return 0;
    if (message == NIM_MODIFY) {
        apply(it->second, *data);
        return 1;
    }
    if (message == NIM_DELETE) {
        QSystemTrayIcon* icon = it->second.icon;
        // Erase before deleting: the destroyed handler then finds nothing, and the iterator is not
        // invalidated under us.
        area().icons.erase(it);
        icon->hide();
        delete icon;
        return 1;
    }
    return 0;
}

void setNotificationAreaStandIn(NotificationAreaStandIn* standIn) { area().standIn = standIn; }

}  // namespace sys
