#include "forms/host_widget.h"

#include "forms/container.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace forms {

HostWidget::HostWidget(Container* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setMouseTracking(true);  // lightweight children see the pointer move without a button
}

bool HostWidget::event(QEvent* event) {
    if (!owner_) return QWidget::event(event);
    if (owner_->hostEvent(event)) return true;
    if (event->type() == QEvent::ToolTip) {
        owner_->routeToolTip(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

bool HostWidget::eventFilter(QObject* watched, QEvent* event) {
    if (owner_ && watched == windowHandle() && event->type() == QEvent::Expose) owner_->hostEvent(event);
    return false;  // the window handles it as ever
}

void HostWidget::paintEvent(QPaintEvent* event) {
    if (!owner_) return;
    QPainter painter(this);
    owner_->paintHost(painter, event->rect());
}

void HostWidget::mousePressEvent(QMouseEvent* event) {
    if (owner_) owner_->routeMousePress(event);
}

// The second press of a double click: the platform raises DblClick there, not MouseDown and
// Click (a double click on a toggle must not toggle twice).
void HostWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (owner_) owner_->routeMousePress(event, true);
}

void HostWidget::mouseMoveEvent(QMouseEvent* event) {
    if (owner_) owner_->routeMouseMove(event);
}

void HostWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (owner_) owner_->routeMouseRelease(event);
}

void HostWidget::leaveEvent(QEvent* event) {
    if (owner_) owner_->routeLeave();
    QWidget::leaveEvent(event);
}

}  // namespace forms
