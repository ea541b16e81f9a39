/*
 * Implements a picture box as a host widget whose drawing surface has the size of the client area
 * inside its optional border. Size and border changes resize the surface before anything else
 * happens. Painting raises the Paint handler unless AutoRedraw is on, draws the sunken border, and
 * then paints the surface. Mouse and click events from the host widget go on to the box's
 * handlers.
 */
#include "forms/picturebox.h"

#include "forms/dispatch.h"
#include "forms/host_widget.h"
#include "forms/mouse_pointer.h"
#include "runtime/errors.h"

#include <QPainter>

namespace forms {
namespace {
// The fixed single border: a sunken edge two pixels deep.
constexpr int BorderPixels = 2;
}  // namespace

PictureBox::PictureBox(Container* container, const Rect& place)
    : WindowedControl(container, place),
      host_(new HostWidget(this, container->hostWidget())),
      lastBackColor_(BackColor()) {
    host_->setFocusPolicy(Qt::StrongFocus);
    attachWidget(host_);
    // The surface starts at the client size, which follows the default fixed border.
    resizeImage(clientSize());
}

// The container part is destroyed before the widget (which the windowed part owns).
PictureBox::~PictureBox() { host_->detach(); }

QWidget* PictureBox::hostWidget() const { return host_; }
forms::Form* PictureBox::containerForm() { return form(); }

QPoint PictureBox::clientOffset() const { return borderStyle_ == 1 ? QPoint(BorderPixels, BorderPixels) : QPoint(); }

QSize PictureBox::clientSize() const {
    const int border = borderStyle_ == 1 ? 2 * BorderPixels : 0;
    // A 100x80 box with the border gives 96x76; a 3x3 box would give a negative size, which is
    // clamped to 0x0.
    return (pixelRect().size() - QSize(border, border)).expandedTo(QSize(0, 0));
}

void PictureBox::setPicture(const forms::Picture& picture) { setBackgroundPicture(picture); }

void PictureBox::setBorderStyle(int style) {
    if (style != 0 && style != 1) rt::raise(rt::ErrInvalidPropertyValue);
    borderStyle_ = style;
    resizeImage(clientSize());
    host_->update();
}

void PictureBox::resized() {
    resizeImage(clientSize());
    // The surface is resized first, so a Resize handler draws on the new size.
    raiseHandler(form(), Resize);
}

void PictureBox::lookChanged() {
    WindowedControl::lookChanged();
    // A new back colour clears the drawing, as on the platform.
    if (BackColor() != lastBackColor_) {
        lastBackColor_ = BackColor();
        Cls();
    }
}

void PictureBox::paintHost(QPainter& painter, const QRect& exposed) {
    if (Paint && !AutoRedraw()) {
        // A copy is raised, so the handler may reassign Paint while it runs without destroying the
        // function being called.
        Event handler = Paint;
        raisePaint(form(), handler);
    }
    if (borderStyle_ == 1) {
        const QRect r = host_->rect();
        // The white fill comes first. The grey and dark lines then make the top and left edges,
        // the light lines make the inner bottom and right edges, and the outermost bottom and
        // right stay white.
        painter.fillRect(r, QColor(255, 255, 255));
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        painter.setPen(QColor(212, 208, 200));
        painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    }
    paintSurface(painter, exposed);
}

void PictureBox::ownMouseDown(int button, int shift, double x, double y) {
    dispatchHandler(form(), MouseDown, button, shift, x, y);
}

void PictureBox::ownMouseMove(int button, int shift, double x, double y) {
    dispatchHandler(form(), MouseMove, button, shift, x, y);
}

void PictureBox::ownMouseUp(int button, int shift, double x, double y) {
    dispatchHandler(form(), MouseUp, button, shift, x, y);
}

void PictureBox::ownClick() { dispatchHandler(form(), Click); }

std::optional<QCursor> PictureBox::ownCursor() const { return cursor(); }
QString PictureBox::ownToolTip() const { return ToolTipText(); }

}  // namespace forms
