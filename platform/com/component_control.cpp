#include "com/component_control.h"

#include "com/loader.h"
#include "forms/container.h"
#include "forms/dispatch.h"
#include "forms/form.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace com {
namespace {

AmbientProperties ambientOf(forms::Container* container) {
    forms::Form* form = container->containerForm();
    return {true, form ? form->Font().toQFont() : container->hostWidget()->font()};
}

}  // namespace

ComponentControl::ComponentControl(forms::Container* container, const forms::Rect& place,
                                   const QString& progIdOrClassId, const PropertyBag& stored, const QString& name)
    : ComponentControl(container, place, classIdOf(progIdOrClassId), stored, name) {}

ComponentControl::ComponentControl(forms::Container* container, const forms::Rect& place, const Guid& clsid,
                                   const PropertyBag& stored, const QString& name)
    : forms::HostedControl(container, place) {
    binding_ = std::make_unique<ControlBinding>(clsid, container->hostWidget(), name, ambientOf(container),
                                                [this](bool insideHostCall, const std::function<void()>& handler) {
                                                    if (insideHostCall)
                                                        forms::raiseEvent(form(), handler);
                                                    else
                                                        forms::dispatchEvent(form(), handler);
                                                });
    // The stored values first, then the place: a control lays itself out from its stored values
    // (a style, an orientation) and then takes the size it is given.
    binding_->load(stored);
    setWidget(binding_->widget());
    resized();  // the control learns its place's size at once, even on a hidden window
}

// The control closes its window first; the forms base then finds nothing left to delete.
ComponentControl::~ComponentControl() { binding_.reset(); }

void ComponentControl::on(const QString& event, std::function<void()> handler) {
    binding_->on(event, EventHandler([handler = std::move(handler)](std::span<Variant>) { handler(); }));
}

void ComponentControl::resized() {
    QWidget* w = widget();
    // Qt holds back the resize event of a hidden window until it is shown; the control handles
    // its size at once, as it would on a shown window (its window is hidden while it loads).
    if (w && !w->isVisible()) {
        QResizeEvent event(w->size(), QSize());
        QCoreApplication::sendEvent(w, &event);
    }
}

void ComponentControl::adoptWidgetSize() {
    QWidget* w = widget();
    if (!w) return;
    const QSize now = w->size();  // read first: placing the widget sets its whole geometry
    if (now == pixelRect().size()) return;
    const int unit = container()->coordinateUnit();
    forms::HostedControl::Move(forms::HostedControl::Left(), forms::HostedControl::Top(),
                               forms::toUnit(forms::twipsFromPixels(now.width()), unit),
                               forms::toUnit(forms::twipsFromPixels(now.height()), unit));
}

double ComponentControl::Left() {
    adoptWidgetSize();
    return forms::HostedControl::Left();
}
double ComponentControl::Top() {
    adoptWidgetSize();
    return forms::HostedControl::Top();
}
double ComponentControl::Width() {
    adoptWidgetSize();
    return forms::HostedControl::Width();
}
double ComponentControl::Height() {
    adoptWidgetSize();
    return forms::HostedControl::Height();
}
void ComponentControl::setLeft(double value) {
    adoptWidgetSize();
    forms::HostedControl::setLeft(value);
}
void ComponentControl::setTop(double value) {
    adoptWidgetSize();
    forms::HostedControl::setTop(value);
}
void ComponentControl::setWidth(double value) {
    adoptWidgetSize();
    forms::HostedControl::setWidth(value);
}
void ComponentControl::setHeight(double value) {
    adoptWidgetSize();
    forms::HostedControl::setHeight(value);
}
void ComponentControl::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
    adoptWidgetSize();
    forms::HostedControl::Move(left, top, width, height);
}

}  // namespace com
