#pragma once
// Inside the forms library: takes every key and focus event of the windows before Qt delivers
// it, raises the window's KeyDown/KeyPress/KeyUp (first, when the window previews keys) and
// the focused control's, then lets the key go on to the widget unless a handler zeroed it.
#include <QObject>
#include <vector>

class QKeyEvent;

namespace forms {

class KeyRouter : public QObject {
public:
    static void ensureInstalled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeKey(QWidget* receiver, QKeyEvent* event);
    void routeFocus(QWidget* receiver, bool in);

    std::vector<QEvent*> delivering_;  // keys already raised, on their way to the widget
};

}  // namespace forms
