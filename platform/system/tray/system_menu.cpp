/*
 * Keeps a system menu per forms window, a list of command ids under a made-up handle, and lets the
 * window's close command follow whether Close is still listed. GetSystemMenu makes the entry on
 * first use and erases it when the form's widget is destroyed. menuOf resolves a handle to its
 * entry and form, treating a window that no longer resolves to a form as unknown. RemoveMenu edits
 * the list and reapplies it.
 */
#include "system/tray/system_menu.h"

#include "forms/form.h"
#include "system/tray/form_of_window.h"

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
    rt::Hwnd window;
    std::vector<uint32_t> items;
    bool hasClose() const { return std::find(items.begin(), items.end(), SC_CLOSE) != items.end(); }
};

struct MenuTable {
    std::map<HMENU, SystemMenu> menus;
    std::map<rt::Hwnd, HMENU> byWindow;
    HMENU next = 0x00300000;
};

MenuTable& table() {
    static MenuTable t;
    return t;
}

// The menu and the live window it belongs to; nullptr once the window is gone.
SystemMenu* menuOf(HMENU menu, forms::Form** form = nullptr) {
    const auto it = table().menus.find(menu);
    if (it == table().menus.end()) return nullptr;
    forms::Form* owner = formOfWindow(it->second.window);
    if (!owner) return nullptr;
    if (form) *form = owner;
    return &it->second;
}

// The window's close command (its close box, the desktop's close requests) follows the menu.
void apply(forms::Form& form, const SystemMenu& menu) {
    // The setter runs only on a change.
    if (form.closeCommandAvailable() != menu.hasClose()) form.setCloseCommandAvailable(menu.hasClose());
}

}  // namespace

HMENU GetSystemMenu(rt::Hwnd window, int32_t revert) {
    forms::Form* form = formOfWindow(window);
    if (!form) return 0;
    MenuTable& t = table();
    HMENU handle = 0;
    const auto known = t.byWindow.find(window);
    // A stored handle is reused while its entry exists; the destroyed handler erases both maps.
    if (known != t.byWindow.end() && t.menus.count(known->second)) {
        handle = known->second;
    } else {
        handle = t.next++;
        t.menus[handle] = SystemMenu{window, fullMenu()};
        t.byWindow[window] = handle;
        QObject::connect(form->widget(), &QObject::destroyed, [window, handle] {
            table().menus.erase(handle);
            table().byWindow.erase(window);
        });
    }
    if (revert) {
        // Reverting puts all seven items back, reapplies them and returns 0, not the handle.
        SystemMenu& menu = t.menus[handle];
        menu.items = fullMenu();
        apply(*form, menu);
        return 0;
    }
    return handle;
}

int32_t GetMenuItemCount(HMENU menu) {
    const SystemMenu* m = menuOf(menu);
    return m ? int32_t(m->items.size()) : -1;
}

int32_t RemoveMenu(HMENU menu, uint32_t item, uint32_t flags) {
    forms::Form* form = nullptr;
    SystemMenu* m = menuOf(menu, &form);
    if (!m) return 0;
    auto& items = m->items;
    auto it = items.end();
    // A position past the end, or command id 0, leaves it at end and fails, so the separator goes
    // only by position.
    if (flags & MF_BYPOSITION) {
        if (item < items.size()) it = items.begin() + item;
    } else if (item != 0) {
        it = std::find(items.begin(), items.end(), item);
    }
    if (it == items.end()) return 0;
    items.erase(it);
    apply(*form, *m);
    return 1;
}

int32_t DrawMenuBar(rt::Hwnd window) {
    forms::Form* form = formOfWindow(window);
    if (!form) return 0;
    // Only asks for a repaint; apply already set the close command.
    form->widget()->update();
    return 1;
}

}  // namespace sys
