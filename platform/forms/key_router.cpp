/*
 * Key and focus events from every widget pass through one application-wide filter. For a key, it
 * finds the window the receiving widget belongs to and the control that owns the widget. It raises
 * the window's and then the control's key events. Unless a handler zeroed the code, it delivers
 * the key itself, marked in delivering_, so the resends and parent walks Qt makes do not raise it
 * again. Focus changes reach only the control whose own widget gained or lost focus.
 */
#include "forms/key_router.h"

#include "forms/dispatch.h"
#include "forms/form.h"
#include "forms/host_widget.h"
#include "forms/keyboard.h"
#include "forms/windowed_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace forms {
namespace {

// Only top-level widgets that are a HostWidget owned by a Form count; keys in any other window
// pass through untouched.
Form* formOf(QWidget* widget) {
    auto* host = dynamic_cast<HostWidget*>(widget->window());
    return host ? dynamic_cast<Form*>(host->owner()) : nullptr;
}

}  // namespace

void KeyRouter::ensureInstalled() {
    static KeyRouter* router = nullptr;
    // Installed at most once per process, and only after the application object exists; the
    // application owns the router.
    if (router || !qApp) return;
    router = new KeyRouter();
    router->setParent(qApp);
    qApp->installEventFilter(router);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!watched->isWidgetType()) return false;
        return routeKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched->isWidgetType()) routeFocus(static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
        return false;
    default: return false;
    }
}

bool KeyRouter::routeKey(QWidget* receiver, QKeyEvent* event) {
    // Qt offers an unaccepted key to each parent in turn; it was raised once already.
    if (std::find(delivering_.begin(), delivering_.end(), event) != delivering_.end()) return false;
    Form* form = formOf(receiver);
    if (!form || form->isUnloaded()) return false;
    // Tab moves the focus; the platform raises no key events for it.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;

    WindowedControl* control = WindowedControl::owning(receiver);
    // Keys that reach no control, such as one typed on the bare window, go to the window's
    // handlers even without KeyPreview.
    const bool windowFirst = form->KeyPreview() || !control;
    const bool press = event->type() == QEvent::KeyPress;
    // Auto-repeat sends release and press pairs; only the presses are raised, so a held key gives
    // repeated KeyDown and one KeyUp.
    if (!press && event->isAutoRepeat()) return false;  // KeyUp once, when the key comes up

    int keyCode = virtualKeyCode(event->key(), event->modifiers());
    const int shift = shiftState(event->modifiers());
    bool stopped = false;
    if (keyCode != 0) {
        if (windowFirst) {
            dispatchHandler(form, press ? form->KeyDown : form->KeyUp, keyCode, shift);
        }
        // Checked again because the window's handler may have set the code to 0, which keeps the
        // key from the control.
        if (keyCode != 0 && control) {
            dispatchEvent(
                form, [&] { press ? control->handleKeyDown(keyCode, shift) : control->handleKeyUp(keyCode, shift); });
        }
        // A zeroed code swallows the key, and its KeyPress is not raised either.
        stopped = keyCode == 0;
    }
    // KeyPress is raised only on a press with a character, after KeyDown, and follows the same
    // zeroing rule.
    if (!stopped && press) {
        int ascii = keyAscii(*event);
        if (ascii != 0) {
            if (windowFirst) {
                dispatchHandler(form, form->KeyPress, ascii);
            }
            if (ascii != 0 && control) dispatchEvent(form, [&] { control->handleKeyPress(ascii); });
            stopped = ascii == 0;
        }
    }
    if (stopped) {
        event->accept();
        return true;
    }
    // Deliver it now, marked, so the walk up the parents does not raise it again; then stop
    // the outer walk.
    delivering_.push_back(event);
    QCoreApplication::sendEvent(receiver, event);
    delivering_.erase(std::find(delivering_.begin(), delivering_.end(), event));
    event->accept();
    return true;
}

void KeyRouter::routeFocus(QWidget* receiver, bool in) {
    WindowedControl* control = WindowedControl::owning(receiver);
    // A focus event on an inner child of a control's widget is ignored, so each control gets one
    // focus change.
    if (!control || control->widget() != receiver) return;
    Form* form = formOf(receiver);
    if (!form) return;
    dispatchEvent(form, [&] { control->handleFocus(in); });
}

}  // namespace forms
