/*
 * Hosts one control object inside a Qt container. Creation resolves the class, creates the object
 * and queries its interfaces, gives it a Site, builds its widget, connects an EventSink to its
 * default event source, and loads or initializes its properties. After that, the host exposes
 * geometry in twips over the widget's pixel geometry, forwards property and method access to the
 * control's dispatch interface, and binds event handlers by name or id. The destructor disconnects
 * and closes the control before releasing its interfaces.
 */
#include "com/hosting.h"

#include "com/loader.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QtGlobal>

namespace com {
namespace {

constexpr int ErrNotAnArray = 343;
constexpr int ErrNoAutomation = 430;
constexpr int ErrNoSuchEvent = 459;

int toPixels(double twips) {
    // NaN is the only value that compares unequal to itself, so this line rejects NaN before the
    // pixel conversion.
    if (twips != twips) rt::raise(rt::ErrInvalidPropertyValue);   // NaN
    return rt::twipsToPixels(twips);
}

// The reverse conversion is exact: n pixels give n times TwipsPerPixel twips.
double toTwips(int pixels) { return pixels * static_cast<double>(rt::TwipsPerPixel); }

}  // namespace

// The host's side of one placed control: answers its ambient properties and records what it
// reports as changed. It outlives neither its HostedControl nor the connection (detach()).
class HostedControl::Site final : public Object<IControlSite> {
public:
    // The back pointer does not own the host. detach() clears it, and after that every ambient
    // query returns an empty Variant and change reports are ignored.
    explicit Site(HostedControl* host) : host_(host) {}
    void detach() { host_ = nullptr; }

    Variant ambientProperty(DispId id) override {
        if (!host_) return {};
        switch (id) {
        case DISPID_AMBIENT_USERMODE: return host_->ambient_.userMode;
        case DISPID_AMBIENT_FONT: return host_->ambient_.font;
        case DISPID_AMBIENT_DISPLAYNAME: return host_->name_;
        default: return {};
        }
    }
    void propertyChanged(const QString& name) override {
        // Each name is recorded once, compared without case; save() empties the list.
        if (host_ && !host_->changed_.contains(name, Qt::CaseInsensitive)) host_->changed_ << name;
    }

private:
    HostedControl* host_;
};

HostedControl::HostedControl() = default;

std::unique_ptr<HostedControl> HostedControl::create(QWidget* container, const QString& progIdOrClassId,
                                                     const ControlDescription& description,
                                                     const std::optional<AmbientProperties>& ambient) {
    // A braced class id is used as it is; any other text is looked up as a prog id, and classIdOf
    // raises when neither works.
    return create(container, classIdOf(progIdOrClassId), description, ambient);
}

std::unique_ptr<HostedControl> HostedControl::create(QWidget* container, const Guid& clsid,
                                                     const ControlDescription& description,
                                                     const std::optional<AmbientProperties>& ambient) {
    Q_ASSERT(container);
    std::unique_ptr<HostedControl> control(new HostedControl());
    // With no ambient properties given, the control runs in user mode with the container's font.
    control->ambient_ = ambient ? *ambient : AmbientProperties{true, container->font()};
    // If attach raises, the unique_ptr destroys the partly built host; the destructor checks the
    // event source, the control and the site before it uses them.
    control->attach(container, clsid, description);
    return control;
}

void HostedControl::attach(QWidget* container, const Guid& clsid, const ControlDescription& d) {
    name_ = d.name;
    index_ = d.index;
    tabIndex_ = d.tabIndex;
    visible_ = d.visible;

    object_ = createObject(clsid);
    const auto unsupported = [&](const char* what) {
        rt::raise(ErrNoAutomation, QStringLiteral("Class does not support Automation or does not "
                                                  "support expected interface: class %1 has no %2")
                                       .arg(clsid.toString(), QLatin1String(what)));
    };
    // The dispatch, control and property-bag interfaces are required and raise 430 when missing;
    // class info and the event source are optional.
    dispatch_ = object_.query<IDispatch>();
    if (!dispatch_) unsupported("dispatch interface");
    control_ = object_.query<IControl>();
    if (!control_) unsupported("control interface");
    const auto persist = object_.query<IPersistPropertyBag>();
    if (!persist) unsupported("property bag persistence");
    if (const auto info = object_.query<IProvideClassInfo>()) classInfo_ = &info->classInfo();
    events_ = object_.query<IEventSource>();

    site_ = Ptr<Site>::adopt(new Site(this));
    // The site is set before the widget is created, so the control can already answer to its host
    // while it builds the widget.
    control_->setSite(site_.get());
    widget_ = control_->createWidget(container);
    if (!widget_) unsupported("window");
    // The widget stays hidden through the geometry and property loading, and it is shown at the
    // end only if the description says it is visible.
    widget_->hide();
    widget_->setObjectName(d.name);
    applyGeometry(toPixels(d.left), toPixels(d.top), toPixels(d.width), toPixels(d.height));
    widget_->setEnabled(d.enabled);
    widget_->setToolTip(d.toolTipText);

    if (events_ && classInfo_ && classInfo_->defaultSource) {
        sink_ = Ptr<EventSink>::adopt(new EventSink(*classInfo_->defaultSource));
        // A refused connection is not an error. The sink is dropped and the cookie is zeroed, so
        // the destructor skips unadvise and on() later raises 459.
        if (failed(events_->advise(classInfo_->defaultSource->iid, sink_.get(), &sinkCookie_))) {
            sink_.reset();
            sinkCookie_ = 0;
        }
    }

    if (d.newInstance) {
        persist->initNew();
    } else {
        // The control loads from a copy, so nothing it does to the bag reaches the description.
        PropertyBag stored = d.properties;   // lent to the control for the call
        persist->load(&stored);
    }
    if (visible_ && widget_) widget_->show();
}

HostedControl::~HostedControl() {
    // Unadvise, close and clearing the site may raise; such errors are logged and not rethrown, so
    // the destructor finishes its releases.
    try {
        if (events_ && sinkCookie_) events_->unadvise(sinkCookie_);
        if (control_) {
            control_->close();
            control_->setSite(nullptr);
        }
    } catch (const std::exception& e) {
        qWarning("com: closing control %s failed: %s", qPrintable(name_), e.what());
    }
    // Detaching first means a control that still holds the site sees no host from now on.
    if (site_) site_->detach();
    sink_.reset();
    events_.reset();
    control_.reset();
    dispatch_.reset();
    object_.reset();
    site_.reset();
}

QWidget* HostedControl::widget() const { return widget_.data(); }

int HostedControl::index() const {
    // A negative index means the control is not part of an array.
    if (index_ < 0) rt::raise(ErrNotAnArray, QStringLiteral("Object not an array"));
    return index_;
}

void HostedControl::applyGeometry(int x, int y, int w, int h) {
    if (!widget_) return;
    // Negative sizes raise here; a NaN has already been rejected by toPixels.
    if (w < 0 || h < 0) rt::raise(rt::ErrInvalidPropertyValue);
    const QSize old = widget_->size();
    widget_->setGeometry(x, y, w, h);
    // Qt holds back the resize event of a hidden window until it is shown; controls handle their
    // size at once, as they would on a shown window (the host window is still hidden while it loads).
    if (widget_ && !widget_->isVisible() && widget_->size() != old) {
        QResizeEvent event(widget_->size(), old);
        QCoreApplication::sendEvent(widget_, &event);
    }
}

// Values are read back from whole pixels, so a twips value that is not a whole number of pixels
// comes back changed.
double HostedControl::left() const { return widget_ ? toTwips(widget_->x()) : 0; }
double HostedControl::top() const { return widget_ ? toTwips(widget_->y()) : 0; }
double HostedControl::width() const { return widget_ ? toTwips(widget_->width()) : 0; }
double HostedControl::height() const { return widget_ ? toTwips(widget_->height()) : 0; }

void HostedControl::setLeft(double twips) {
    // Each setter keeps the other three values from the widget, and does nothing when there is no
    // widget.
    if (widget_) applyGeometry(toPixels(twips), widget_->y(), widget_->width(), widget_->height());
}
void HostedControl::setTop(double twips) {
    if (widget_) applyGeometry(widget_->x(), toPixels(twips), widget_->width(), widget_->height());
}
void HostedControl::setWidth(double twips) {
    if (widget_) applyGeometry(widget_->x(), widget_->y(), toPixels(twips), widget_->height());
}
void HostedControl::setHeight(double twips) {
    if (widget_) applyGeometry(widget_->x(), widget_->y(), widget_->width(), toPixels(twips));
}
void HostedControl::move(double left, double top, double width, double height) {
    applyGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void HostedControl::setVisible(bool visible) {
    // The flag is stored even when there is no widget.
    visible_ = visible;
    if (widget_) widget_->setVisible(visible);
}

bool HostedControl::enabled() const {
    // Passing the direct parent means only the widget's own enabled flag counts, not whether the
    // container is disabled.
    return widget_ ? widget_->isEnabledTo(widget_->parentWidget()) : false;
}

void HostedControl::setEnabled(bool enabled) {
    if (widget_) widget_->setEnabled(enabled);
}

QString HostedControl::toolTipText() const { return widget_ ? widget_->toolTip() : QString(); }

void HostedControl::setToolTipText(const QString& text) {
    if (widget_) widget_->setToolTip(text);
}

// A null dispatch raises ErrObjectNotSet, and an unknown name raises 438 through the helpers.
Variant HostedControl::get(DispId id) const { return getProperty(dispatch_.get(), id); }
Variant HostedControl::get(const QString& name) const { return getProperty(dispatch_.get(), name); }
void HostedControl::put(DispId id, const Variant& value) { putProperty(dispatch_.get(), id, value); }
void HostedControl::put(const QString& name, const Variant& value) { putProperty(dispatch_.get(), name, value); }
Variant HostedControl::call(DispId id, std::span<Variant> args) { return callMethod(dispatch_.get(), id, args); }
Variant HostedControl::call(const QString& name, std::span<Variant> args) {
    return callMethod(dispatch_.get(), name, args);
}

namespace {
EventHandler fatalOnError(EventHandler handler) {
    return [handler = std::move(handler)](std::span<Variant> args) {
        // Every handler bound through on() runs inside rt::runHandler, which decides what happens
        // to an error the handler raises.
        rt::runHandler([&] { handler(args); });
    };
}
}  // namespace

void HostedControl::on(const QString& event, EventHandler handler) {
    // Without a connected sink every binding is refused; an unknown event name is refused inside
    // EventSink::bind.
    if (!sink_)
        rt::raise(ErrNoSuchEvent, QStringLiteral("Object or class does not support the set of events: "
                                                 "%1 raises no events").arg(name_));
    sink_->bind(event, fatalOnError(std::move(handler)));
}

void HostedControl::on(const QString& event, std::function<void()> handler) {
    // Adapts a handler that takes no arguments by ignoring the event's arguments.
    on(event, EventHandler([handler = std::move(handler)](std::span<Variant>) { handler(); }));
}

void HostedControl::on(DispId event, EventHandler handler) {
    if (!sink_)
        rt::raise(ErrNoSuchEvent, QStringLiteral("Object or class does not support the set of events: "
                                                 "%1 raises no events").arg(name_));
    sink_->bind(event, fatalOnError(std::move(handler)));
}

PropertyBag HostedControl::save() {
    PropertyBag bag;
    // A control without property-bag persistence yields an empty bag; the changed list is cleared
    // in either case.
    if (const auto persist = object_.query<IPersistPropertyBag>()) persist->save(&bag);
    changed_.clear();
    return bag;
}

void HostedControl::setAmbient(const AmbientProperties& ambient) {
    ambient_ = ambient;
    // DISPID_UNKNOWN is passed instead of one id, because the whole set of ambient properties has
    // been replaced.
    if (control_) control_->ambientChanged(DISPID_UNKNOWN);
}

}  // namespace com
