/*
 * Wraps a widget made elsewhere as a windowed control; setWidget swaps it in and deletes the one
 * it replaces.
 */
#include "forms/hosted_control.h"

#include <QWidget>

namespace forms {

HostedControl::HostedControl(Container* container, const Rect& place) : WindowedControl(container, place) {}

void HostedControl::setWidget(QWidget* widget) {
    QWidget* previous = this->widget();
    if (previous == widget) return;
    attachWidget(widget);
    delete previous;
}

}  // namespace forms
