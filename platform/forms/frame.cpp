/*
 * Frame is a windowed control that is also a container, drawing a caption on its border. The
 * constructor makes its own HostWidget as a child of the container's widget and gives it to the
 * windowed part. That widget sends painting to paintHost and mouse input to the own* methods,
 * which raise the frame's events through its window. The children's unit comes from the container.
 * The destructor detaches the widget so that late Qt events do not reach the container part after
 * it is gone.
 */
#include "forms/frame.h"

#include "forms/dispatch.h"
#include "forms/host_widget.h"
#include "runtime/errors.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms {

// The host widget's parent is the container's host widget, so nested frames nest their widgets the
// same way.
Frame::Frame(Container* container, const Rect& place, const QString& caption)
    : WindowedControl(container, place), host_(new HostWidget(this, container->hostWidget())), caption_(caption) {
    attachWidget(host_);
}

// The container part is destroyed before the widget (which the windowed part owns).
Frame::~Frame() { host_->detach(); }

QWidget* Frame::hostWidget() const { return host_; }
// The window the frame sits on, so children of a frame reach the same window as their siblings
// outside it.
forms::Form* Frame::containerForm() { return form(); }
// Asked of the container in turn, so a chain of nested frames ends at the window's unit.
int Frame::coordinateUnit() const { return container()->coordinateUnit(); }

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    host_->update();
}

void Frame::setBorderStyle(int style) {
    // Only 0 (none) and 1 (etched) are allowed; any other value raises before the stored style
    // changes.
    if (style != 0 && style != 1) rt::raise(rt::ErrInvalidPropertyValue);
    borderStyle_ = style;
    host_->update();
}

void Frame::enabledChanged() {
    WindowedControl::enabledChanged();  // Qt greys and blocks the windowed contents
    host_->update();                    // the caption and the labels grey too
}

// An etched rectangle whose top runs through the middle of the caption's line.
void Frame::paintHost(QPainter& painter, const QRect& exposed) {
    // The background is filled first even without a border, so BorderStyle 0 shows only the back
    // colour and the lightweight children.
    const QRect r = host_->rect();
    painter.fillRect(r, rt::toQColor(BackColor()));
    if (borderStyle_ == 1) {
        const QFont font = qtFont();
        const QFontMetrics metrics(font);
        // With a font line of 16 pixels, top is 8, and the box starts 8 pixels down, level with
        // the middle of the caption.
        const int top = metrics.height() / 2;
        const QRect box = r.adjusted(0, top, -1, -1);
        painter.setPen(rt::toQColor(rt::ButtonShadow));
        // A shadow rectangle, then a highlight rectangle shifted one pixel right and down, give
        // the etched double line.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(rt::toQColor(rt::ButtonHighlight));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
        if (!caption_.isEmpty()) {
            painter.setFont(font);
            const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
            // The caption sits 8 pixels in from each side, in one line of the font's height.
            QRect text = metrics.boundingRect(QRect(8, 0, r.width() - 16, metrics.height()), flags, caption_);
            // Widened by 2 pixels on each side, this erases the border line behind the text.
            painter.fillRect(text.adjusted(-2, 0, 2, 0), rt::toQColor(BackColor()));
            painter.setPen(effectiveEnabled() ? rt::toQColor(ForeColor()) : rt::toQColor(rt::GrayText));
            painter.drawText(text, flags, caption_);
        }
    }
    // Lightweight children are painted last, so they cover the background and the border.
    paintLightweights(painter, exposed);
}

void Frame::ownMouseDown(int button, int shift, double x, double y) {
    // The frame's own events, raised through its window's dispatch, as the window's own mouse
    // events are.
    dispatchHandler(form(), MouseDown, button, shift, x, y);
}

void Frame::ownMouseMove(int button, int shift, double x, double y) {
    dispatchHandler(form(), MouseMove, button, shift, x, y);
}

void Frame::ownMouseUp(int button, int shift, double x, double y) {
    dispatchHandler(form(), MouseUp, button, shift, x, y);
}

void Frame::ownClick() { dispatchHandler(form(), Click); }

std::optional<QCursor> Frame::ownCursor() const { return cursor(); }
QString Frame::ownToolTip() const { return ToolTipText(); }

}  // namespace forms
