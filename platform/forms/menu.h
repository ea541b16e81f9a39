#pragma once
// Menus of a window: a top-level menu (usually hidden, used as a popup) and its items. An item
// captioned "-" is a separator. Form::PopupMenu shows one at the pointer.
//
//   forms::Menu mnusystray{this, "Systray"};
//   forms::Menu mnuRestore{&mnusystray, "Restore"};
//   forms::Menu mnuSep{&mnusystray, "-"};
//   forms::Menu mnuExit{&mnusystray, "Exit"};
//   ... mnusystray.setVisible(false);  mnuExit.Click = [this] { mnuExit_Click(); };
#include "forms/events.h"

#include <QString>
#include <functional>
#include <vector>

namespace forms {

class Form;

class Menu {
public:
    Menu(Form* form, const QString& caption);
    Menu(Menu* parent, const QString& caption);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    Event Click;

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    bool Visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool Checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool isSeparator() const { return caption_ == QStringLiteral("-"); }

    Form* form() const { return form_; }
    Menu* parentMenu() const { return parent_; }
    const std::vector<Menu*>& items() const { return items_; }

private:
    Form* form_;
    Menu* parent_ = nullptr;
    std::vector<Menu*> items_;
    QString caption_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    int index_ = -1;
};

// Tests: popup menus go to `responder` instead of the screen; it returns the item to choose
// (or nullptr to dismiss the menu). An empty function restores the real menus.
using PopupMenuResponder = std::function<Menu*(const Menu& menu)>;
void setPopupMenuResponder(PopupMenuResponder responder);

}  // namespace forms
