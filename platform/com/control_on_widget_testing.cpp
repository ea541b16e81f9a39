/*
 * Hosts one component control directly on a QWidget for tests. create() builds a ControlBinding,
 * has the control read or initialise its values, and only then places, enables and shows its
 * window. Extender state with no widget counterpart (name, index, tab index, the visible flag)
 * lives in this object. Position, size, enabled state and tool tip live on the widget, and each
 * accessor checks that the widget still exists, because it is held in a QPointer that turns null
 * when the control deletes its window. Coordinates are converted between twips and pixels on every
 * call, so values read back rounded to whole pixels.
 */
#include "com/control_on_widget_testing.h"

#include "com/loader.h"
#include "runtime/end.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace com::testing {
namespace {

constexpr int ErrNotAnArray = 343;

int toPixels(double twips) {
    // NaN is the only value unequal to itself; it is rejected before the pixel conversion.
    if (twips != twips) rt::raise(rt::ErrInvalidPropertyValue);  // NaN
    return rt::twipsToPixels(twips);
}

// Multiplies in double, so large pixel counts cannot overflow int.
double toTwips(int pixels) { return pixels * static_cast<double>(rt::TwipsPerPixel); }

// Inside a host call the error goes back to that call; otherwise this is the outermost handler
// of an input event, and nothing may escape into Qt.
void runEventHandler(bool insideHostCall, const std::function<void()>& handler) {
    // The error propagates unhandled to the get, put, call or load that caused the event.
    if (insideHostCall) return handler();
    try {
        // Only EndSignal is caught here, so a test keeps running after an End inside a handler.
        rt::runHandler(handler);
    } catch (const rt::EndSignal&) {
        // End while a test catches it: the program would have stopped here.
    }
}

}  // namespace

ControlOnWidget::ControlOnWidget() = default;

ControlOnWidget::~ControlOnWidget() = default;

std::unique_ptr<ControlOnWidget> ControlOnWidget::create(QWidget* container, const QString& progIdOrClassId,
                                                         const ControlDescription& description,
                                                         const std::optional<AmbientProperties>& ambient) {
    return create(container, classIdOf(progIdOrClassId), description, ambient);
}

std::unique_ptr<ControlOnWidget> ControlOnWidget::create(QWidget* container, const Guid& clsid,
                                                         const ControlDescription& d,
                                                         const std::optional<AmbientProperties>& ambient) {
    Q_ASSERT(container);
    // Plain new is needed because the constructor is private; std::make_unique could not call it.
    std::unique_ptr<ControlOnWidget> control(new ControlOnWidget());
    control->name_ = d.name;
    control->index_ = d.index;
    control->tabIndex_ = d.tabIndex;
    control->visible_ = d.visible;
    // The binding is given runEventHandler as its runner, so events raised during its own host
    // calls hand their errors back to that call.
    control->binding_ = std::make_unique<ControlBinding>(
        clsid, container, d.name, ambient ? *ambient : AmbientProperties{true, container->font()}, runEventHandler);
    // The stored values first, then the place: a control lays itself out from its stored values
    // (a style, an orientation) and then takes the size it is given.
    if (d.newInstance)
        control->binding_->initNew();
    else
        control->binding_->load(d.properties);
    // Read only after loading: it is null if the control deleted its window while reading its
    // values, and then no place, state or visibility is applied.
    QWidget* widget = control->widget();
    if (!widget) return control;  // the control let its window go while reading its values
    // A NaN coordinate, or a negative width or height, raises rt::ErrInvalidPropertyValue here,
    // after the control has already read its values.
    control->applyGeometry(toPixels(d.left), toPixels(d.top), toPixels(d.width), toPixels(d.height));
    widget->setEnabled(d.enabled);
    widget->setToolTip(d.toolTipText);
    // Shown last, so the control lays itself out while hidden and appears at its final place and
    // size.
    if (control->visible_) widget->show();
    return control;
}

QWidget* ControlOnWidget::widget() const { return binding_->widget(); }
IDispatch* ControlOnWidget::dispatch() const { return binding_->dispatch(); }
IUnknown* ControlOnWidget::object() const { return binding_->object(); }
const ClassInfo* ControlOnWidget::classInfo() const { return binding_->classInfo(); }
const QStringList& ControlOnWidget::changedProperties() const { return binding_->changedProperties(); }
const AmbientProperties& ControlOnWidget::ambient() const { return binding_->ambient(); }
void ControlOnWidget::setAmbient(const AmbientProperties& ambient) { binding_->setAmbient(ambient); }
PropertyBag ControlOnWidget::save() { return binding_->save(); }

int ControlOnWidget::index() const {
    // The default index_ of -1 means the control is not in an array.
    if (index_ < 0) rt::raise(ErrNotAnArray, QStringLiteral("Object not an array"));
    return index_;
}

void ControlOnWidget::applyGeometry(int x, int y, int w, int h) {
    QWidget* widget = this->widget();
    // When the window is gone, the setters that go through here change nothing.
    if (!widget) return;
    if (w < 0 || h < 0) rt::raise(rt::ErrInvalidPropertyValue);
    // The old size is taken before setGeometry so the synthetic event carries the true previous
    // size and is sent only when the size changed.
    const QSize old = widget->size();
    widget->setGeometry(x, y, w, h);
    // Qt holds back the resize event of a hidden window until it is shown; controls handle their
    // size at once, as on a shown window (the host window is still hidden while it loads).
    if (this->widget() && !widget->isVisible() && widget->size() != old) {
        QResizeEvent event(widget->size(), old);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// Each getter reads the live widget, so a value set in twips comes back as whole pixels times
// rt::TwipsPerPixel, and as 0 once the window is gone.
double ControlOnWidget::left() const { return widget() ? toTwips(widget()->x()) : 0; }
double ControlOnWidget::top() const { return widget() ? toTwips(widget()->y()) : 0; }
double ControlOnWidget::width() const { return widget() ? toTwips(widget()->width()) : 0; }
double ControlOnWidget::height() const { return widget() ? toTwips(widget()->height()) : 0; }

void ControlOnWidget::setLeft(double twips) {
    // The other three values are taken from the widget as it is now, so a size the control gave
    // itself is kept.
    if (QWidget* w = widget()) applyGeometry(toPixels(twips), w->y(), w->width(), w->height());
}
void ControlOnWidget::setTop(double twips) {
    if (QWidget* w = widget()) applyGeometry(w->x(), toPixels(twips), w->width(), w->height());
}
void ControlOnWidget::setWidth(double twips) {
    if (QWidget* w = widget()) applyGeometry(w->x(), w->y(), toPixels(twips), w->height());
}
void ControlOnWidget::setHeight(double twips) {
    if (QWidget* w = widget()) applyGeometry(w->x(), w->y(), w->width(), toPixels(twips));
}
// All four values are converted even when the window is gone, so a NaN still raises here, whereas
// the single setters then skip conversion.
void ControlOnWidget::move(double left, double top, double width, double height) {
    applyGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void ControlOnWidget::setVisible(bool visible) {
    // The flag is stored even without a window, so visible() keeps answering what was last set.
    visible_ = visible;
    if (widget()) widget()->setVisible(visible);
}

// isEnabledTo the parent reports the control's own enabled setting and ignores whether the
// container itself is disabled.
bool ControlOnWidget::enabled() const { return widget() && widget()->isEnabledTo(widget()->parentWidget()); }

void ControlOnWidget::setEnabled(bool enabled) {
    if (widget()) widget()->setEnabled(enabled);
}

QString ControlOnWidget::toolTipText() const { return widget() ? widget()->toolTip() : QString(); }

void ControlOnWidget::setToolTipText(const QString& text) {
    if (widget()) widget()->setToolTip(text);
}

Variant ControlOnWidget::get(DispId id) const { return binding_->get(id); }
Variant ControlOnWidget::get(const QString& name) const { return binding_->get(name); }
void ControlOnWidget::put(DispId id, const Variant& value) { binding_->put(id, value); }
void ControlOnWidget::put(const QString& name, const Variant& value) { binding_->put(name, value); }
Variant ControlOnWidget::call(DispId id, std::span<Variant> args) { return binding_->call(id, args); }
Variant ControlOnWidget::call(const QString& name, std::span<Variant> args) { return binding_->call(name, args); }

void ControlOnWidget::on(const QString& event, EventHandler handler) { binding_->on(event, std::move(handler)); }

void ControlOnWidget::on(const QString& event, std::function<void()> handler) {
    // The event's arguments are dropped; the plain handler is wrapped into an EventHandler and
    // bound like any other.
    on(event, EventHandler([handler = std::move(handler)](std::span<Variant>) { handler(); }));
}

void ControlOnWidget::on(DispId event, EventHandler handler) { binding_->on(event, std::move(handler)); }

}  // namespace com::testing
