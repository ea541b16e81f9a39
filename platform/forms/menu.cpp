/*
 * Turns Menu trees into Qt popups and the user's choice back into that item's Click. Menus add
 * themselves to their parent's item list when built and remove themselves when destroyed, but
 * never own their items. Form::PopupMenu asks the test responder, or runs a QMenu and maps the
 * chosen QAction back through a table filled while building.
 */
#include "forms/menu.h"

#include "forms/dispatch.h"
#include "forms/form.h"
#include "forms/host_widget.h"

#include <QCursor>
#include <QMenu>
#include <algorithm>
#include <map>

namespace forms {
namespace {

PopupMenuResponder& responder() {
    static PopupMenuResponder r;
    return r;
}

// Hidden items are skipped, and an item with items of its own becomes a submenu. Only leaf actions
// enter `chosen`, so the title of a submenu maps to no item.
void build(QMenu& target, const Menu& menu, std::map<QAction*, Menu*>& chosen) {
    for (Menu* item : menu.items()) {
        if (!item->Visible()) continue;
        if (item->isSeparator()) {
            target.addSeparator();
            continue;
        }
        if (!item->items().empty()) {
            QMenu* sub = target.addMenu(item->Caption());
            sub->setEnabled(item->Enabled());
            build(*sub, *item, chosen);
            continue;
        }
        QAction* action = target.addAction(item->Caption());
        action->setEnabled(item->Enabled());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        chosen[action] = item;
    }
}

}  // namespace

Menu::Menu(Form* form, const QString& caption) : form_(form), caption_(caption) {}

Menu::Menu(Menu* parent, const QString& caption) : form_(parent->form_), parent_(parent), caption_(caption) {
    parent_->items_.push_back(this);
}

Menu::~Menu() {
    if (parent_)
        parent_->items_.erase(std::remove(parent_->items_.begin(), parent_->items_.end(), this), parent_->items_.end());
    // Children outlive their parent as orphans, so their own destructors never touch the destroyed
    // parent's list.
    for (Menu* item : items_) item->parent_ = nullptr;
}

void setPopupMenuResponder(PopupMenuResponder r) { responder() = std::move(r); }

void Form::PopupMenu(forms::Menu& menu) {
    Menu* item = nullptr;
    if (responder()) {
        item = responder()(menu);
    } else {
        QMenu popup(widget_);
        std::map<QAction*, Menu*> chosen;
        build(popup, menu, chosen);
        // exec runs a nested event loop: the system timer keeps serving every Timer.
        QAction* action = popup.exec(QCursor::pos());
        const auto found = chosen.find(action);
        if (found != chosen.end()) item = found->second;
    }
    // A responder may return a disabled item or a separator; neither of them raises Click.
    if (!item || !item->Enabled() || item->isSeparator()) return;
    raiseHandler(this, item->Click);
}

}  // namespace forms
