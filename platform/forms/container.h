#pragma once
// What holds controls: a window, a frame, a picture box or a custom control. The container
// keeps its children in stacking order, paints its lightweight children above its own
// background, hit-tests them, and routes the mouse among them:
//  - a press goes to the topmost visible, enabled lightweight control under the pointer
//    (a disabled one is passed over, so the control beneath answers), else to the container;
//  - while a button is held, moves and the release go to that same target, with coordinates
//    that may lie outside it (mouse capture);
//  - a Click follows a left-button press on a target and the release inside the container's
//    window: lightweight controls share that window, so the release need not fall on the
//    pressed control itself (a control that shrinks under the pointer still gets its Click);
//  - the second press of a double click raises neither MouseDown nor Click (the platform
//    raises DblClick there, which nothing here handles); its release raises MouseUp;
//  - the pointer shape and the tooltip are those of the lightweight control under the pointer.
// Windowed children are QWidgets and take their own mouse.
#include "forms/events.h"
#include "forms/units.h"

#include <QPoint>
#include <QRect>
#include <QtCore/qnamespace.h>
#include <optional>
#include <vector>

class QCursor;
class QEvent;
class QHelpEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace forms {

class Control;
class Form;

class Container {
public:
    virtual ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The widget whose client area holds the children (their QWidget parent).
    virtual QWidget* hostWidget() const = 0;
    // The window this container belongs to.
    virtual forms::Form* containerForm() = 0;
    // The unit of the children's Left/Top/Width/Height and of mouse coordinates.
    virtual int coordinateUnit() const = 0;
    // Where the client area starts inside the host widget (a picture box's border).
    virtual QPoint clientOffset() const { return {}; }
    // Enabled all the way up to the window.
    virtual bool containerEnabled() const = 0;

    // Children in stacking order, topmost first.
    const std::vector<Control*>& lightweightControls() const { return lightweight_; }
    const std::vector<Control*>& windowedControls() const { return windowed_; }

    // The lightweight control that takes the mouse at a client pixel, or nullptr.
    Control* lightweightAt(QPoint clientPixel) const;

    // Called by the host widget.
    void routeMousePress(QMouseEvent* event, bool secondOfDoubleClick = false);
    void routeMouseMove(QMouseEvent* event);
    void routeMouseRelease(QMouseEvent* event);
    void routeLeave();
    bool routeToolTip(QHelpEvent* event);
    void paintLightweights(QPainter& painter, const QRect& exposed) const;

    // Repaints part of the client area (pixels of the client area).
    void repaintClient(const QRect& clientPixels) const;

protected:
    Container() = default;

    // The container's own mouse events (no lightweight child under the pointer).
    virtual void ownMouseDown(int button, int shift, double x, double y);
    virtual void ownMouseMove(int button, int shift, double x, double y);
    virtual void ownMouseUp(int button, int shift, double x, double y);
    virtual void ownClick();
    // The container's own pointer; nothing for the arrow.
    virtual std::optional<QCursor> ownCursor() const;
    // The container's own tooltip (empty for none).
    virtual QString ownToolTip() const;
    // Hook for a host-widget event before the widget handles it; true when consumed.
    virtual bool hostEvent(QEvent* event);
    // Paints the host widget: the container's own look, then paintLightweights.
    virtual void paintHost(QPainter& painter, const QRect& exposed) = 0;

    // Client pixel of a mouse event (mask respected: false outside the window region).
    bool clientPoint(QMouseEvent* event, QPoint* clientPixel) const;
    void releaseCapture();

private:
    friend class Control;
    friend class HostWidget;
    void adopt(Control* child);
    void forget(Control* child);
    void restack(Control* child, int position);
    void restackNextTo(Control* child, const Control* sibling, bool above);
    void applyWindowedOrder() const;
    void updateCursor(Control* target);
    void mouseToTarget(Control* target, int kind, int button, int shift, QPoint clientPixel);

    std::vector<Control*> lightweight_;
    std::vector<Control*> windowed_;
    Control* captured_ = nullptr;
    bool capturedSelf_ = false;
    bool capturing_ = false;
    bool clickWithheld_ = false;  // the held left button is a double click's second press
    Qt::MouseButtons heldButtons_;
};

}  // namespace forms
