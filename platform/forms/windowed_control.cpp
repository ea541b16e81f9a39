/*
 * Binds a control to the QWidget that shows it. attachWidget parents the widget to the container's
 * host widget and tags it with the control's address. It then places the widget in the stacking
 * order among its windowed siblings and pushes the geometry, look, enabled and visible state to
 * it. The change hooks then forward each later change, and do nothing before a widget is attached.
 * owning() maps a widget back to its control, and the key and focus handlers turn routed input
 * into the control's events.
 */
#include "forms/windowed_control.h"

#include "forms/container.h"
#include "forms/dispatch.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace forms {
namespace {

// The property under which attachWidget stores the control's address on its widget, read back by
// owning().
constexpr const char* ControlProperty = "formsWindowedControl";

// The order in which controls were made: the tab order unless TabIndex says otherwise.
int nextTabIndex() {
    // One counter for every windowed control of every container: the first made gets 0, the next
    // 1, and so on.
    static int counter = 0;
    return counter++;
}

}  // namespace

WindowedControl::WindowedControl(Container* container, const Rect& place)
    : Control(container, place, true), tabIndex_(nextTabIndex()) {}

// widget_ is a QPointer, so a widget already destroyed by its parent leaves it null and the delete
// does nothing.
WindowedControl::~WindowedControl() { delete widget_.data(); }

void WindowedControl::attachWidget(QWidget* widget) {
    widget_ = widget;
    QWidget* parent = container()->hostWidget();
    if (widget->parentWidget() != parent) widget->setParent(parent);
    widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    // Its place among the windowed siblings: directly beneath the one before it in the
    // stacking order (for a control made last, beneath all of them).
    const auto& group = container()->windowedControls();
    QWidget* above = nullptr;
    // Walks back from this control's place in the list to the nearest earlier control that already
    // has a widget. Example: for [A, B, C] with C attaching and B still widgetless, C goes under
    // A.
    for (auto it = std::find(group.begin(), group.end(), this); it != group.begin();) {
        --it;
        if (QWidget* w = static_cast<WindowedControl*>(*it)->widget()) {
            above = w;
            break;
        }
    }
    // With no earlier control holding a widget, raise() puts this one above every sibling widget
    // of the host.
    if (above)
        widget->stackUnder(above);
    else
        widget->raise();
    // pixelRect is shifted by the container's client offset to get the widget's geometry.
    widget->setGeometry(pixelRect().translated(container()->clientOffset()));
    // attachWidget runs from a subclass constructor, so this reaches that subclass's applyLook
    // override but not one of a class deriving from it further.
    applyLook();
    widget->setEnabled(Enabled());
    widget->setVisible(Visible());
}

WindowedControl* WindowedControl::owning(QWidget* widget) {
    // The search stops at the first top-level window, so it never climbs into the widget a
    // separate window was opened from.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant owner = w->property(ControlProperty);
        if (owner.isValid()) return static_cast<WindowedControl*>(owner.value<void*>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

rt::Hwnd WindowedControl::hWnd() const { return rt::handleOf(widget_); }

void WindowedControl::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void WindowedControl::Refresh() {
    if (widget_) widget_->repaint();
}

void WindowedControl::setTabIndex(int index) { tabIndex_ = index; }

void WindowedControl::setTabStop(bool on) {
    tabStop_ = on;
    applyLook();
}

void WindowedControl::placeChanged(const QRect&, bool sizeChanged) {
    if (!widget_) return;
    widget_->setGeometry(pixelRect().translated(container()->clientOffset()));
    // resized() runs after setGeometry, so an override already sees the new widget size.
    if (sizeChanged) resized();
}

void WindowedControl::lookChanged() { applyLook(); }

void WindowedControl::applyLook() {
    if (!widget_) return;
    widget_->setToolTip(ToolTipText());
    widget_->setFont(qtFont());
    const auto shape = cursor();
    if (shape)
        widget_->setCursor(*shape);
    else
        widget_->unsetCursor();
    // Starts from the widget's own palette so the roles not set here keep their values.
    QPalette palette = widget_->palette();
    const QColor back = rt::toQColor(BackColor());
    const QColor fore = rt::toQColor(ForeColor());
    // The back colour goes to every colour group, but the fore colour only to Active and Inactive,
    // so disabled text keeps the style's dimmed colour.
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Active, role, fore), palette.setColor(QPalette::Inactive, role, fore);
    widget_->setPalette(palette);
    // TabStop takes the Tab key's focus away, not a click's; switched on again, it gives it back.
    const Qt::FocusPolicy policy = widget_->focusPolicy();
    // tabFocusTaken_ makes turning TabStop on again restore TabFocus only where this code removed
    // it. Example: StrongFocus becomes ClickFocus and then StrongFocus again, while a NoFocus
    // widget stays NoFocus.
    if (!tabStop_ && (policy & Qt::TabFocus)) {
        widget_->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
        tabFocusTaken_ = true;
    } else if (tabStop_ && tabFocusTaken_) {
        widget_->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
        tabFocusTaken_ = false;
    }
}

void WindowedControl::visibilityChanged() {
    if (widget_) widget_->setVisible(Visible());
}

void WindowedControl::enabledChanged() {
    if (widget_) widget_->setEnabled(Enabled());
}

// keyCode is taken by reference, so the router sees whatever callHandler leaves in it.
void WindowedControl::handleKeyDown(int& keyCode, int shift) { callHandler(KeyDown, keyCode, shift); }

void WindowedControl::handleKeyUp(int& keyCode, int shift) { callHandler(KeyUp, keyCode, shift); }

void WindowedControl::handleKeyPress(int& keyAscii) { callHandler(KeyPress, keyAscii); }

void WindowedControl::handleFocus(bool in) { callHandler(in ? GotFocus : LostFocus); }

}  // namespace forms
