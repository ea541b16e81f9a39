/*
 * Keeps a system menu for each top-level widget as a list of command ids under a made-up handle,
 * and keeps the title-bar close button and the desktop's close requests in line with whether Close
 * is still listed. GetSystemMenu makes the entry on first use, fits a CloseGuard and erases the
 * entry when the widget is destroyed. RemoveMenu edits the list and reapplies it, and DrawMenuBar
 * only reapplies. Every lookup goes through menuOf, which treats an entry whose widget has gone as
 * unknown.
 */
#include "system/system_menu.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace sys {
namespace {

const std::vector<uint32_t>& fullMenu() {
    static const std::vector<uint32_t> items = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
    return items;
}

struct SystemMenu {
    QPointer<QWidget> window;
    std::vector<uint32_t> items;
    bool hasClose() const { return std::find(items.begin(), items.end(), SC_CLOSE) != items.end(); }
};

struct MenuTable {
    std::map<HMENU, SystemMenu> menus;
    std::map<rt::Hwnd, HMENU> byWindow;
    // Handles count up by one from here and are never reused.
    HMENU next = 0x00300000;
};

MenuTable& table() {
    static MenuTable t;
    return t;
}

SystemMenu* menuOf(HMENU menu) {
    const auto it = table().menus.find(menu);
    // The QPointer turns null as soon as the widget goes, so a dead entry reads as unknown even
    // before the destroyed handler erases it.
    return it == table().menus.end() || !it->second.window ? nullptr : &it->second;
}

// Turns away the desktop's close requests while the window's menu has no Close item.
class CloseGuard : public QObject {
public:
    CloseGuard(QWidget* window, HMENU menu) : QObject(window), menu_(menu) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only spontaneous closes, the desktop's requests, are checked; a close() from code always
        // passes through.
        if (event->type() != QEvent::Close || !event->spontaneous()) return QObject::eventFilter(watched, event);
        const SystemMenu* menu = menuOf(menu_);
        // Returning false lets the close go ahead: the menu is gone or still has Close.
        if (!menu || menu->hasClose()) return false;
        event->ignore();
        return true;
    }

private:
    HMENU menu_;
};

// The title bar shows a close button exactly when the menu has Close. Only that one hint is
// changed; a window that kept the desktop's default decoration gets the same set spelled out.
void showCloseButton(QWidget* window, bool show) {
    Qt::WindowFlags flags = window->windowFlags();
    // A frameless window has no title bar, so there is nothing to change.
    if (flags & Qt::FramelessWindowHint) return;
    // Without CustomizeWindowHint the desktop's default already shows the close button, so showing
    // needs nothing; hiding must spell out the whole default set so that only the close button
    // goes.
    if (!(flags & Qt::CustomizeWindowHint)) {
        if (show) return;
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    if (flags.testFlag(Qt::WindowCloseButtonHint) == show) return;
    flags.setFlag(Qt::WindowCloseButtonHint, show);
    const bool visible = window->isVisible();
    window->setWindowFlags(flags);   // hides a shown window
    if (visible) window->show();
}

void applyToWindow(const SystemMenu& menu) {
    if (menu.window) showCloseButton(menu.window, menu.hasClose());
}

}  // namespace

HMENU GetSystemMenu(rt::Hwnd window, int32_t revert) {
    QWidget* widget = rt::widgetOf(window);
    if (!widget || !widget->isWindow()) return 0;
    MenuTable& t = table();
    HMENU handle = 0;
    const auto known = t.byWindow.find(window);
    // A stored handle is reused only while its widget is alive; otherwise a fresh entry replaces
    // it.
    if (known != t.byWindow.end() && menuOf(known->second)) {
        handle = known->second;
    } else {
        handle = t.next++;
        t.menus[handle] = SystemMenu{widget, fullMenu()};
        t.byWindow[window] = handle;
        // The guard is a child of the widget, so it is deleted with the window.
        new CloseGuard(widget, handle);
        QObject::connect(widget, &QObject::destroyed, [window, handle] {
            table().menus.erase(handle);
            table().byWindow.erase(window);
        });
    }
    // Reverting puts all seven items back and returns 0, not the handle.
    if (revert) {
        SystemMenu& menu = t.menus[handle];
        menu.items = fullMenu();
        applyToWindow(menu);
        return 0;
    }
    return handle;
}

int32_t GetMenuItemCount(HMENU menu) {
    const SystemMenu* m = menuOf(menu);
    return m ? int32_t(m->items.size()) : -1;
}

int32_t RemoveMenu(HMENU menu, uint32_t item, uint32_t flags) {
    SystemMenu* m = menuOf(menu);
    if (!m) return 0;
    auto& items = m->items;
    auto it = items.end();
    // A position past the end, or command id 0 (the separator's id), leaves it at end and the call
    // fails.
    if (flags & MF_BYPOSITION) {
        if (item < items.size()) it = items.begin() + item;
    } else if (item != 0) {
        it = std::find(items.begin(), items.end(), item);
    }
    if (it == items.end()) return 0;
    items.erase(it);
    applyToWindow(*m);
    return 1;
}

int32_t DrawMenuBar(rt::Hwnd window) {
    QWidget* widget = rt::widgetOf(window);
    if (!widget) return 0;
    const auto known = table().byWindow.find(window);
    // A live widget without a menu still gets 1.
    if (known != table().byWindow.end())
        if (const SystemMenu* m = menuOf(known->second)) applyToWindow(*m);
    return 1;
}

}  // namespace sys
