#include "forms/form.h"

#include "forms/dispatch.h"
#include "forms/host_widget.h"
#include "forms/key_router.h"
#include "forms/mouse_pointer.h"
#include "forms/picture_icon.h"
#include "forms/registry.h"
#include "forms/windowed_control.h"
#include "runtime/errors.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <functional>

namespace forms {
namespace {

// The offscreen platform (tests) has no window manager: no stacking or size hints to pass on.
bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The tab order of a container: its windowed controls by TabIndex, each container's own
// controls visited when that container's turn comes.
void collectTabOrder(const Container& container, std::vector<QWidget*>& out) {
    std::vector<WindowedControl*> children;
    for (Control* control : container.windowedControls()) children.push_back(static_cast<WindowedControl*>(control));
    std::stable_sort(children.begin(), children.end(),
                     [](const WindowedControl* a, const WindowedControl* b) { return a->TabIndex() < b->TabIndex(); });
    for (WindowedControl* child : children) {
        // Only widgets that take the focus join the chain: Qt misplaces a frame's controls when
        // the frame itself (which never takes the focus) is ordered after another control.
        if (child->widget() && child->widget()->focusPolicy() != Qt::NoFocus) out.push_back(child->widget());
        if (const auto* inner = dynamic_cast<const Container*>(child)) collectTabOrder(*inner, out);
    }
}

}  // namespace

Form::Form() : widget_(new HostWidget(this, nullptr)) {
    KeyRouter::ensureInstalled();
    widget_->setFocusPolicy(Qt::StrongFocus);
    applyWindowFlags();
    applyClientSize(client_, false);
    resizeImage(client_);
}

Form::~Form() {
    widget_->detach();
    delete widget_;
}

QWidget* Form::hostWidget() const { return widget_; }
QWidget* Form::widget() const { return widget_; }
rt::Hwnd Form::hWnd() const { return rt::handleOf(widget_); }

// --- showing ---------------------------------------------------------------------------------

void Form::placeForFirstShow() {
    if (shownOnce_) return;
    shownOnce_ = true;
    if (startUpPosition_ == StartCenterScreen || startUpPosition_ == StartCenterOwner) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        const QSize outer = outerPixels();
        outerPos_ =
            QPoint(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
        widget_->move(outerPos_);
    }
}

void Form::Show() {
    // An unloaded window answers nothing any more; showing it again would show a dead window.
    // The next forms::the<...>() makes a live one.
    if (unloaded_) return;
    placeForFirstShow();
    // Tab order follows TabIndex within each container, whatever order the controls were made in.
    std::vector<QWidget*> tabOrder;
    collectTabOrder(*this, tabOrder);
    for (size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    if (iconPending_) pushIcon();

    const bool wasHidden = !widget_->isVisible();
    pushWindowState();
    widget_->show();
    if (wasHidden) watchForFrame();
    // Offscreen there is no stacking of windows to change (and the platform says so).
    if (!offscreen()) widget_->raise();
    widget_->activateWindow();
}

void Form::Hide() {
    widget_->hide();
    // A hidden window takes what waited for its frame at once.
    if (sizePending_) pushClientSize();
    placePending_ = sizePending_ = false;
}

// A window shown from hidden is mapped anew and framed by the window manager, which also places
// it. Until Qt has seen that (the window's first exposure), Qt holds the frame's place as the
// client area's: a size change would go out with that place and static gravity, and the window
// manager would move the client area there, the caption bar off the screen. So place and size
// set by code wait for the exposure. A window shown minimized gets no frame to wait for.
void Form::watchForFrame() {
    QWindow* window = widget_->windowHandle();
    framed_ = offscreen() || !window || windowState_ == StateMinimized;
    if (window) window->installEventFilter(widget_);
}

bool Form::awaitingFrame() const { return !framed_ && widget_->isVisible(); }

void Form::windowExposed() {
    if (framed_ || !widget_->isVisible() || !widget_->windowHandle()->isExposed()) return;
    framed_ = true;
    if (placePending_)
        widget_->move(outerPos_);
    else
        outerPos_ = widget_->pos();  // where the window manager put the frame
    if (sizePending_) pushClientSize();
    placePending_ = sizePending_ = false;
}
bool Form::Visible() const { return widget_->isVisible(); }

void Form::setVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void Form::Refresh() { widget_->repaint(); }

void Form::SetFocus() {
    widget_->activateWindow();
    widget_->setFocus();
}

// --- properties ------------------------------------------------------------------------------

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    widget_->setWindowTitle(caption);
}

void Form::setIcon(const forms::Picture& icon) {
    icon_ = icon;
    // A hidden window's icon is nobody's to see: Icon() answers the new one at once, and the
    // desktop gets it when the window shows. Windows whose icon is animated hidden would else
    // hand the window system a new icon on every tick.
    iconPending_ = true;
    if (widget_->isVisible()) pushIcon();
}

void Form::pushIcon() {
    widget_->setWindowIcon(icon_.isNull() ? QIcon() : pictureIcon(icon_.pixmap()));
    iconPending_ = false;
}

void Form::setPicture(const forms::Picture& picture) {
    setBackgroundPicture(picture);
    widget_->update();
}

void Form::setBackColor(rt::OleColor color) {
    backColor_ = color;
    Cls();
}

void Form::setBorderStyle(int style) {
    if (style < BorderNone || style > 5) rt::raise(rt::ErrInvalidPropertyValue);
    borderStyle_ = style;
    applyWindowFlags();
}

void Form::setControlBox(bool on) {
    controlBox_ = on;
    applyWindowFlags();
}

void Form::setMinButton(bool on) {
    minButton_ = on;
    applyWindowFlags();
}

void Form::setMaxButton(bool on) {
    maxButton_ = on;
    applyWindowFlags();
}

void Form::setCloseCommandAvailable(bool on) {
    closeCommand_ = on;
    applyWindowFlags();
}

void Form::applyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == BorderNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint;
            if (minButton_) flags |= Qt::WindowMinimizeButtonHint;
            if (maxButton_ && borderStyle_ == BorderSizable) flags |= Qt::WindowMaximizeButtonHint;
            if (closeCommand_) flags |= Qt::WindowCloseButtonHint;
        }
    }
    if (widget_->windowFlags() == flags) return;
    // Changing the flags hides a window; it comes back where it was.
    const bool visible = widget_->isVisible();
    widget_->setWindowFlags(flags);
    widget_->move(outerPos_);
    placePending_ = false;
    if (visible) {
        widget_->show();
        watchForFrame();
    }
    applyClientSize(client_, false);
}

void Form::setWindowState(int state) {
    if (state < StateNormal || state > StateMaximized) rt::raise(rt::ErrInvalidPropertyValue);
    const bool changed = state != windowState_;
    windowState_ = state;
    // Pushed also when the stored state had it already: Qt may hold another one meanwhile.
    pushWindowState();
    if (changed) raiseHandler(this, Resize);
}

// Qt, and through it the window system, gets the stored state. Qt passes a state on only when it
// differs from the one it holds, and on X it maps a window in the state it last passed on.
void Form::pushWindowState() {
    const Qt::WindowStates qtState = windowState_ == StateMinimized   ? Qt::WindowMinimized
                                     : windowState_ == StateMaximized ? Qt::WindowMaximized
                                                                      : Qt::WindowNoState;
    if ((widget_->windowState() & ~Qt::WindowActive) != qtState) widget_->setWindowState(qtState);
}

void Form::setMousePointer(int code) {
    cursorFor(code, mouseIcon_);
    pointer_ = code;
    const auto cursor = ownCursor();
    if (cursor)
        widget_->setCursor(*cursor);
    else
        widget_->unsetCursor();
}

void Form::setMouseIcon(const CursorPicture& picture) {
    mouseIcon_ = picture;
    setMousePointer(pointer_);
}

std::optional<QCursor> Form::ownCursor() const { return cursorFor(pointer_, mouseIcon_); }

// --- geometry --------------------------------------------------------------------------------

QMargins Form::framePixels() const {
    if (borderStyle_ == BorderNone) return {};
    return QMargins(FrameSidePixels, FrameTopPixels, FrameSidePixels, FrameBottomPixels);
}

QSize Form::outerPixels() const {
    const QMargins frame = framePixels();
    return client_ + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QSize Form::clientFromOuter(QSize outer) const {
    const QMargins frame = framePixels();
    return (outer - QSize(frame.left() + frame.right(), frame.top() + frame.bottom())).expandedTo(QSize(0, 0));
}

double Form::Left() const { return twipsFromPixels(outerPos_.x()); }
double Form::Top() const { return twipsFromPixels(outerPos_.y()); }
double Form::Width() const { return twipsFromPixels(outerPixels().width()); }
double Form::Height() const { return twipsFromPixels(outerPixels().height()); }

void Form::requireSizable() const {
    if (windowState_ != StateNormal) rt::raise(rt::ErrCantSizeMinimized);
}

void Form::setLeft(double twips) { Move(twips, Top()); }
void Form::setTop(double twips) { Move(Left(), twips); }
void Form::setWidth(double twips) { Move(Left(), Top(), twips, std::nullopt); }
void Form::setHeight(double twips) { Move(Left(), Top(), std::nullopt, twips); }

void Form::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
    requireSizable();
    if ((width && *width < 0) || (height && *height < 0)) rt::raise(rt::ErrInvalidPropertyValue);
    const QPoint pos(pixelsFromTwips(left), pixelsFromTwips(top));
    if (pos != outerPos_) {
        outerPos_ = pos;
        if (awaitingFrame())
            placePending_ = true;
        else
            widget_->move(outerPos_);
    }
    QSize outer = outerPixels();
    if (width) outer.setWidth(pixelsFromTwips(*width));
    if (height) outer.setHeight(pixelsFromTwips(*height));
    applyClientSize(clientFromOuter(outer), true);
}

void Form::setClientSize(double widthTwips, double heightTwips) {
    requireSizable();
    applyClientSize(QSize(pixelsFromTwips(widthTwips), pixelsFromTwips(heightTwips)), true);
}

void Form::applyClientSize(QSize client, bool raiseResize) {
    const bool changed = client != client_;
    client_ = client;
    if (awaitingFrame())
        sizePending_ = true;
    else
        pushClientSize();
    resizeImage(client_);
    if (changed && raiseResize) {
        raiseHandler(this, Resize);
    }
}

void Form::pushClientSize() {
    if (borderStyle_ == BorderSizable || offscreen()) {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget_->resize(client_);
    } else {
        widget_->setFixedSize(client_);
    }
}

// --- events from the desktop -----------------------------------------------------------------

bool Form::hostEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::Close: closeRequested(event); return true;
    case QEvent::WindowStateChange: stateChangedByDesktop(); return false;
    case QEvent::Expose: windowExposed(); return false;
    case QEvent::Move:
        if (widget_->isVisible() && framed_) outerPos_ = widget_->pos();
        return false;
    case QEvent::Resize: {
        // Only a size the user dragged is news; sizes set by code raised Resize already.
        const QSize size = widget_->size();
        if (size != client_ && widget_->isVisible() && framed_) {
            client_ = size;
            resizeImage(client_);
            dispatchHandler(this, Resize);
        }
        return false;
    }
    default: return false;
    }
}

void Form::closeRequested(QEvent* event) {
    event->ignore();  // the window goes only through Unload
    if (!closeCommand_) return;
    dispatchEvent(this, [this] { forms::Unload(*this, UnloadFromControlMenu); });
}

void Form::stateChangedByDesktop() {
    const Qt::WindowStates qt = widget_->windowState();
    const int state = qt.testFlag(Qt::WindowMinimized)   ? StateMinimized
                      : qt.testFlag(Qt::WindowMaximized) ? StateMaximized
                                                         : StateNormal;
    if (state == windowState_) return;  // set by code, which raised Resize itself
    // A window the program hid, or showed and the window manager has not framed yet, has no state
    // on the desktop: the report comes from the window manager letting go of the window (or of its
    // earlier life). The stored state stands, and Qt is told it again: else the next Show would
    // map the window in the reported state.
    if (!widget_->isVisible() || !framed_) {
        pushWindowState();
        return;
    }
    windowState_ = state;
    dispatchHandler(this, Resize);
}

void Form::deliverMouseMove(int button, int shift, int xPixels, int yPixels) {
    const double x = toUnit(twipsFromPixels(xPixels), ScaleMode());
    const double y = toUnit(twipsFromPixels(yPixels), ScaleMode());
    dispatchHandler(this, MouseMove, button, shift, x, y);
}

void Form::ownMouseDown(int button, int shift, double x, double y) {
    dispatchHandler(this, MouseDown, button, shift, x, y);
}

void Form::ownMouseMove(int button, int shift, double x, double y) {
    dispatchHandler(this, MouseMove, button, shift, x, y);
}

void Form::ownMouseUp(int button, int shift, double x, double y) {
    dispatchHandler(this, MouseUp, button, shift, x, y);
}

void Form::ownClick() { dispatchHandler(this, Click); }

void Form::paintHost(QPainter& painter, const QRect& exposed) {
    if (Paint && !AutoRedraw()) {
        Event handler = Paint;
        raisePaint(this, handler);
    }
    paintSurface(painter, exposed);
}

}  // namespace forms
