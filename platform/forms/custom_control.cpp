#include "forms/custom_control.h"

#include "forms/dispatch.h"
#include "forms/host_widget.h"

#include <QMetaObject>
#include <QMouseEvent>

namespace forms {

CustomControl::CustomControl(Container* container, const Rect& place)
    : WindowedControl(container, place),
      host_(new HostWidget(this, container->hostWidget())),
      lastBackColor_(BackColor()) {
    host_->setFocusPolicy(Qt::StrongFocus);
    constructing_ = true;
    attachWidget(host_);  // on a shown window this shows the control at once
    constructing_ = false;
    resizeImage(pixelRect().size());
}

// The container part is destroyed before the widget (which the windowed part owns).
CustomControl::~CustomControl() { host_->detach(); }

QWidget* CustomControl::hostWidget() const { return host_; }
forms::Form* CustomControl::containerForm() { return form(); }

void CustomControl::setFocusable(bool on) { host_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

void CustomControl::paintHost(QPainter& painter, const QRect& exposed) {
    paintSurface(painter, exposed, [this](QPainter& p) { paint(p); });
}

void CustomControl::resized() {
    resizeImage(pixelRect().size());
    raiseEvent(form(), [this] { sizeChanged(); });
}

void CustomControl::lookChanged() {
    WindowedControl::lookChanged();
    if (BackColor() != lastBackColor_) {
        lastBackColor_ = BackColor();
        Cls();
    }
}

bool CustomControl::hostEvent(QEvent* event) {
    // A control that takes the mouse itself (a button) counts each press of a double click as
    // a press of its own, with its click.
    if (event->type() == QEvent::MouseButtonDblClick) {
        routeMousePress(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::Show && !shownOnce_) {
        shownOnce_ = true;
        // A control added to a window already on screen shows while it is still being built,
        // before its own class can answer: its Show step waits until the event loop is back
        // (and is dropped with the control if it goes first).
        if (constructing_)
            QMetaObject::invokeMethod(
                host_, [this] { dispatchEvent(form(), [this] { shown(); }); }, Qt::QueuedConnection);
        else
            dispatchEvent(form(), [this] { shown(); });
    }
    return false;
}

void CustomControl::ownMouseDown(int button, int shift, double x, double y) {
    dispatchEvent(form(), [&] { mouseDown(button, shift, x, y); });
}

void CustomControl::ownMouseMove(int button, int shift, double x, double y) {
    dispatchEvent(form(), [&] { mouseMove(button, shift, x, y); });
}

void CustomControl::ownMouseUp(int button, int shift, double x, double y) {
    dispatchEvent(form(), [&] { mouseUp(button, shift, x, y); });
}

void CustomControl::ownClick() {
    dispatchEvent(form(), [this] { click(); });
}

std::optional<QCursor> CustomControl::ownCursor() const { return cursor(); }
QString CustomControl::ownToolTip() const { return ToolTipText(); }

void CustomControl::handleKeyDown(int& keyCode, int shift) {
    keyDown(keyCode, shift);
    if (keyCode != 0) WindowedControl::handleKeyDown(keyCode, shift);
}

void CustomControl::handleKeyUp(int& keyCode, int shift) {
    keyUp(keyCode, shift);
    if (keyCode != 0) WindowedControl::handleKeyUp(keyCode, shift);
}

void CustomControl::handleKeyPress(int& keyAscii) {
    keyPress(keyAscii);
    if (keyAscii != 0) WindowedControl::handleKeyPress(keyAscii);
}

void CustomControl::handleFocus(bool in) {
    if (in)
        gotFocus();
    else
        lostFocus();
    WindowedControl::handleFocus(in);
}

void CustomControl::paint(QPainter&) {}
void CustomControl::mouseDown(int, int, double, double) {}
void CustomControl::mouseMove(int, int, double, double) {}
void CustomControl::mouseUp(int, int, double, double) {}
void CustomControl::click() {}
void CustomControl::keyDown(int&, int) {}
void CustomControl::keyUp(int&, int) {}
void CustomControl::keyPress(int&) {}
void CustomControl::gotFocus() {}
void CustomControl::lostFocus() {}
void CustomControl::shown() {}
void CustomControl::sizeChanged() {}

}  // namespace forms
