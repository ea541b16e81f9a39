/*
 * Keeps a container's children in two stacking lists, windowed and lightweight, topmost first, and
 * routes the host widget's mouse, cursor, tooltip and paint events to the lightweight ones. A
 * press hit-tests and starts a capture; captured_, capturedSelf_, capturing_ and clickWithheld_
 * carry that target through moves and the release, where Click is decided. A null captured_ with
 * capturedSelf_ set means the container itself; both unset means the pressed control was destroyed
 * during the drag. Windowed order is handed to Qt by raising widgets; lightweight order decides
 * hit-testing and paint order.
 */
#include "forms/container.h"

#include "forms/control.h"
#include "forms/dispatch.h"
#include "forms/keyboard.h"
#include "forms/lightweight_control.h"
#include "forms/windowed_control.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace forms {
namespace {

// Selects which of the three mouse handlers mouseToTarget calls.
enum MouseKind { Down, Move, Up };

// Maps the one button that changed to its bit; any other button gives 0.
int buttonBit(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

// Builds the bits of every held left, right and middle button, for the button argument of
// MouseMove.
int buttonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons.testFlag(Qt::LeftButton)) bits |= LeftButton;
    if (buttons.testFlag(Qt::RightButton)) bits |= RightButton;
    if (buttons.testFlag(Qt::MiddleButton)) bits |= MiddleButton;
    return bits;
}

}  // namespace

Container::~Container() = default;

// A new child goes to the end of its group, the bottom, so controls created earlier stay above it.
void Container::adopt(Control* child) { (child->isWindowed() ? windowed_ : lightweight_).push_back(child); }

void Container::forget(Control* child) {
    auto& group = child->isWindowed() ? windowed_ : lightweight_;
    group.erase(std::remove(group.begin(), group.end(), child), group.end());
    if (captured_ == child) captured_ = nullptr;  // the rest of the drag goes nowhere
}

void Container::restack(Control* child, int position) {
    auto& group = child->isWindowed() ? windowed_ : lightweight_;
    group.erase(std::remove(group.begin(), group.end(), child), group.end());
    // Any position other than 0 sends the control to the bottom.
    if (position == 0)
        group.insert(group.begin(), child);
    else
        group.push_back(child);
    // Windowed order has to be pushed to Qt; lightweight order only shows once the control's area
    // is repainted.
    if (child->isWindowed())
        applyWindowedOrder();
    else
        repaintClient(child->pixelRect());
}

void Container::restackNextTo(Control* child, const Control* sibling, bool above) {
    // The control itself, or a sibling of the other group, leaves the order unchanged.
    if (child == sibling || child->isWindowed() != sibling->isWindowed()) return;
    auto& group = child->isWindowed() ? windowed_ : lightweight_;
    group.erase(std::remove(group.begin(), group.end(), child), group.end());
    auto at = std::find(group.begin(), group.end(), sibling);
    // The control is already removed; a sibling not found in this group sends it to the bottom.
    if (at == group.end()) {
        group.push_back(child);
    } else {
        // Earlier means higher, so above inserts before the sibling and below right after it.
        group.insert(above ? at : at + 1, child);
    }
    if (child->isWindowed())
        applyWindowedOrder();
    else
        repaintClient(child->pixelRect());
}

// Qt stacks sibling widgets by raise order: raise from the bottom up so the first in the list
// ends on top.
void Container::applyWindowedOrder() const {
    // Example: with windowed_ = [A, B, C], C is raised first and A last, so A ends on top.
    for (auto it = windowed_.rbegin(); it != windowed_.rend(); ++it) {
        auto* windowed = static_cast<WindowedControl*>(*it);
        if (windowed->widget()) windowed->widget()->raise();
    }
}

// Scans from the top, so the first hit is the topmost control under the pixel.
Control* Container::lightweightAt(QPoint clientPixel) const {
    for (Control* control : lightweight_) {
        // A disabled lightweight control lets the pointer through to what lies beneath.
        if (control->Visible() && control->Enabled() && control->pixelRect().contains(clientPixel)) return control;
    }
    return nullptr;
}

bool Container::clientPoint(QMouseEvent* event, QPoint* clientPixel) const {
    const QPoint local = event->position().toPoint();
    const QRegion mask = hostWidget()->mask();
    // Outside the window region nothing of the window is there (a drag already under way
    // still follows the pointer).
    if (!capturing_ && !mask.isEmpty() && !mask.contains(local)) return false;
    *clientPixel = local - clientOffset();
    return true;
}

void Container::mouseToTarget(Control* target, int kind, int button, int shift, QPoint p) {
    // Converts to twips first, then to the container's unit; for a lightweight target the
    // control's twips origin is subtracted, so its handler gets coordinates relative to itself,
    // which may be negative or past its size during a capture.
    const double xTwips = twipsFromPixels(p.x());
    const double yTwips = twipsFromPixels(p.y());
    const int unit = coordinateUnit();
    if (!target) {
        const double x = toUnit(xTwips, unit);
        const double y = toUnit(yTwips, unit);
        if (kind == Down)
            ownMouseDown(button, shift, x, y);
        else if (kind == Move)
            ownMouseMove(button, shift, x, y);
        else
            ownMouseUp(button, shift, x, y);
        return;
    }
    auto* control = static_cast<LightweightControl*>(target);
    const Rect place = control->twipsRect();
    const double x = toUnit(xTwips - place.left, unit);
    const double y = toUnit(yTwips - place.top, unit);
    const MouseEvent& handler = kind == Down   ? control->MouseDown
                                : kind == Move ? control->MouseMove
                                               : control->MouseUp;
    dispatchHandler(containerForm(), handler, button, shift, x, y);
}

void Container::routeMousePress(QMouseEvent* event, bool secondOfDoubleClick) {
    QPoint p;
    if (!clientPoint(event, &p)) {
        event->ignore();
        return;
    }
    const int button = buttonBit(event->button());
    // A press with no other button held starts a new capture, also when the release of the
    // last one never came here (a message box or a menu opened by a handler took it).
    const bool otherButtonsHeld = (event->buttons() & ~event->button()) != Qt::NoButton;
    if (!capturing_ || !otherButtonsHeld) {
        captured_ = lightweightAt(p);
        capturedSelf_ = captured_ == nullptr;
        capturing_ = true;
        clickWithheld_ = false;
    }
    heldButtons_ = event->buttons();
    Control* target = captured_;
    // forget clears captured_ when the control is destroyed while capturedSelf_ stays false, so
    // the rest of the gesture is dropped.
    if (!target && !capturedSelf_) return;  // the pressed control is gone
    // Only the second left press of a double click is held back from MouseDown, and remembered so
    // that its release raises no Click; other buttons pass.
    if (secondOfDoubleClick && button == LeftButton) {
        clickWithheld_ = true;
        return;
    }
    mouseToTarget(target, Down, button, shiftState(event->modifiers()), p);
}

void Container::routeMouseMove(QMouseEvent* event) {
    QPoint p;
    if (!clientPoint(event, &p)) return;
    // No button held any more: the release went elsewhere (into a box or a menu a handler opened).
    if (capturing_ && event->buttons() == Qt::NoButton) capturing_ = false;
    Control* target = nullptr;
    if (capturing_) {
        if (!captured_ && !capturedSelf_) return;
        target = captured_;
    } else {
        // Outside a capture the pointer shape follows the lightweight control under the pointer.
        target = lightweightAt(p);
        updateCursor(target);
    }
    mouseToTarget(target, Move, buttonBits(event->buttons()), shiftState(event->modifiers()), p);
}

void Container::routeMouseRelease(QMouseEvent* event) {
    // A release whose press was not routed here, such as one outside the window region, raises
    // nothing.
    if (!capturing_) return;
    QPoint p;
    // The result is not checked: with capturing_ still set, clientPoint always succeeds, so a
    // release outside the region still reaches the target.
    clientPoint(event, &p);
    const int button = buttonBit(event->button());
    const int shift = shiftState(event->modifiers());
    Control* target = captured_;
    const bool targetAlive = target || capturedSelf_;
    // Read before clickWithheld_ is cleared, so only the release of the withheld press loses its
    // Click.
    const bool withheld = clickWithheld_ && button == LeftButton;
    if (button == LeftButton) clickWithheld_ = false;
    heldButtons_ = event->buttons();
    // The capture ends only when no button is held any more, and before MouseUp runs.
    if (heldButtons_ == Qt::NoButton) capturing_ = false;
    if (!targetAlive) return;
    mouseToTarget(target, Up, button, shift, p);

    // Click: the left button came up inside the window the press went to. Lightweight
    // controls have no window of their own: the container's is theirs, so a release anywhere
    // on it clicks the control that took the press (as the fill of a slider, which the release
    // itself moves from under the pointer).
    if (button != LeftButton || withheld) return;
    const QPoint local = p + clientOffset();
    const QRegion mask = hostWidget()->mask();
    // A release outside the host rectangle or outside its mask gives no Click.
    if (!hostWidget()->rect().contains(local) || (!mask.isEmpty() && !mask.contains(local))) return;
    QWidget* child = hostWidget()->childAt(local);
    // An enabled child widget at that point lies over the lightweight controls, so the target gets
    // no Click; a disabled widget does not stop it.
    if (child && child != hostWidget() && child->isEnabled()) return;  // a windowed control lies there
    if (target) {
        dispatchHandler(containerForm(), static_cast<LightweightControl*>(target)->Click);
    } else {
        ownClick();
    }
    // Once the capture is over the pointer shape is refreshed for whatever now lies under it.
    if (!capturing_) updateCursor(lightweightAt(p));
}

// Forgets the target and any withheld click, so the next press or move hit-tests afresh.
void Container::releaseCapture() {
    capturing_ = false;
    clickWithheld_ = false;
    captured_ = nullptr;
    capturedSelf_ = false;
}

void Container::routeLeave() {
    // During a capture the pointer keeps its shape when it leaves the widget.
    if (!capturing_) updateCursor(nullptr);
}

void Container::updateCursor(Control* target) {
    // The control's cursor comes first, then the container's; with neither, the host's own cursor
    // is removed so the arrow shows.
    std::optional<QCursor> cursor;
    if (target) cursor = target->cursor();
    if (!cursor) cursor = ownCursor();
    QWidget* host = hostWidget();
    if (cursor) {
        const QCursor current = host->cursor();
        // Skips setCursor when the same shape is already set; for bitmap cursors the pixmap
        // cacheKey and hotspot are compared as well, since the shape alone cannot tell two bitmaps
        // apart.
        const bool same =
            host->testAttribute(Qt::WA_SetCursor) && current.shape() == cursor->shape() &&
            (cursor->shape() != Qt::BitmapCursor ||
             (current.pixmap().cacheKey() == cursor->pixmap().cacheKey() && current.hotSpot() == cursor->hotSpot()));
        if (!same) host->setCursor(*cursor);
    } else if (host->testAttribute(Qt::WA_SetCursor)) {
        host->unsetCursor();
    }
}

bool Container::routeToolTip(QHelpEvent* event) {
    // The tooltip position arrives in host pixels and is moved into the client area for the
    // hit-test.
    const QPoint p = event->pos() - clientOffset();
    Control* target = lightweightAt(p);
    const QString text = target ? target->ToolTipText() : ownToolTip();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // Qt hides the tip once the pointer leaves this host-pixel area, so moving onto another
    // control can show that control's tip.
    const QRect area = target ? target->pixelRect().translated(clientOffset()) : hostWidget()->rect();
    QToolTip::showText(event->globalPos(), text, hostWidget(), area);
    return true;
}

void Container::paintLightweights(QPainter& painter, const QRect& exposed) const {
    // Paints bottom first, the reverse of the list, so the topmost control is painted last, over
    // the others.
    for (auto it = lightweight_.rbegin(); it != lightweight_.rend(); ++it) {
        const auto* control = static_cast<const LightweightControl*>(*it);
        if (!control->Visible() || !control->pixelRect().intersects(exposed)) continue;
        // save and restore keep one control's pen, brush, font or clip from carrying into the
        // next.
        painter.save();
        control->paint(painter);
        painter.restore();
    }
}

void Container::repaintClient(const QRect& clientPixels) const {
    // Does nothing while there is no host widget.
    if (QWidget* host = hostWidget()) host->update(clientPixels.translated(clientOffset()));
}

// The container's own handlers do nothing by default; kinds of container override the ones they
// need.
void Container::ownMouseDown(int, int, double, double) {}
void Container::ownMouseMove(int, int, double, double) {}
void Container::ownMouseUp(int, int, double, double) {}
void Container::ownClick() {}
std::optional<QCursor> Container::ownCursor() const { return std::nullopt; }
QString Container::ownToolTip() const { return {}; }
bool Container::hostEvent(QEvent*) { return false; }

}  // namespace forms
