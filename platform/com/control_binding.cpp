/*
 * Creates a component object by class id and requires its dispatch, control and property-bag
 * interfaces. It then wires the object to a host site, a hidden window and, when the class names a
 * default event source, an event sink. Every call the host makes into the control holds a HostCall
 * guard that counts nesting in hostCalls_; wrapped event handlers read that count so the runner
 * knows whether the event came during such a call. The site keeps a raw back pointer to the
 * binding and is detached in the destructor, because the control may keep the site longer.
 */
#include "com/control_binding.h"

#include "com/loader.h"
#include "com/object.h"
#include "runtime/errors.h"

namespace com {
namespace {
constexpr int ErrNoAutomation = 430;
}  // namespace

// The host's side of one placed control: answers its ambient properties and records what it
// reports as changed. Detached when the binding goes, since the control may hold it longer.
class ControlBinding::Site final : public Object<IControlSite> {
public:
    explicit Site(ControlBinding* binding) : binding_(binding) {}
    void detach() { binding_ = nullptr; }

    Variant ambientProperty(DispId id) override {
        // After detach, every ambient query answers Empty instead of reaching the destroyed
        // binding.
        if (!binding_) return {};
        switch (id) {
        case DISPID_AMBIENT_USERMODE: return binding_->ambient_.userMode;
        case DISPID_AMBIENT_FONT: return binding_->ambient_.font;
        case DISPID_AMBIENT_DISPLAYNAME: return binding_->name_;
        default: return {};
        }
    }
    void propertyChanged(const QString& name) override {
        // Each name is recorded once, compared without case, in the order first reported and with
        // its first spelling.
        if (binding_ && !binding_->changed_.contains(name, Qt::CaseInsensitive)) binding_->changed_ << name;
    }

private:
    ControlBinding* binding_;
};

// Marks a call of the host into the control, so that events raised meanwhile are known to come
// from the host's own code.
class ControlBinding::HostCall {
public:
    // Holds a reference to the binding's counter, so the binding must outlive the guard. The
    // counter is mutable so the const getters can count too.
    explicit HostCall(const ControlBinding* binding) : calls_(binding->hostCalls_) { ++calls_; }
    ~HostCall() { --calls_; }

private:
    int& calls_;
};

ControlBinding::ControlBinding(const Guid& clsid, QWidget* parent, const QString& name,
                               const AmbientProperties& ambient, EventRunner runner)
    : name_(name), ambient_(ambient), runner_(std::move(runner)) {
    object_ = createObject(clsid);
    // The error names the class id and the piece that is missing.
    const auto unsupported = [&](const char* what) {
        rt::raise(ErrNoAutomation, QStringLiteral("Class does not support Automation or does not "
                                                  "support expected interface: class %1 has no %2")
                                       .arg(clsid.toString(), QLatin1String(what)));
    };
    dispatch_ = object_.query<IDispatch>();
    if (!dispatch_) unsupported("dispatch interface");
    control_ = object_.query<IControl>();
    if (!control_) unsupported("control interface");
    persist_ = object_.query<IPersistPropertyBag>();
    if (!persist_) unsupported("property bag persistence");
    // Class info is optional. Without it, or without a default source, no sink is made and both
    // on() overloads raise 459.
    if (const auto info = object_.query<IProvideClassInfo>()) classInfo_ = &info->classInfo();
    events_ = object_.query<IEventSource>();

    // The site exists before createWidget because the control interface requires setSite to be
    // called first.
    site_ = Ptr<Site>::adopt(new Site(this));
    control_->setSite(site_.get());
    widget_ = control_->createWidget(parent);
    if (!widget_) unsupported("window");
    // The window stays hidden until the owner has had the stored values read and has placed it.
    widget_->hide();
    widget_->setObjectName(name);

    if (events_ && classInfo_ && classInfo_->defaultSource) {
        sink_ = Ptr<EventSink>::adopt(new EventSink(*classInfo_->defaultSource));
        // A failed advise leaves no sink, so binding an event raises 459 just as for a control
        // without events.
        if (failed(events_->advise(classInfo_->defaultSource->iid, sink_.get(), &sinkCookie_))) {
            sink_.reset();
            sinkCookie_ = 0;
        }
    }
}

ControlBinding::~ControlBinding() {
    try {
        // Unadvise comes before close so the control stops calling the sink. A std::exception
        // thrown by either call is logged instead of leaving the destructor.
        if (events_ && sinkCookie_) events_->unadvise(sinkCookie_);
        if (control_) {
            control_->close();
            control_->setSite(nullptr);
        }
    } catch (const std::exception& e) {
        qWarning("com: closing control %s failed: %s", qPrintable(name_), e.what());
    }
    // Detaching comes after the try block, so the site stops reaching this binding even when
    // closing threw.
    if (site_) site_->detach();
}

void ControlBinding::load(const PropertyBag& stored) {
    HostCall call(this);
    // The control is handed a copy, so anything it changes in the bag does not alter the caller's
    // stored values.
    PropertyBag lent = stored;
    persist_->load(&lent);
}

void ControlBinding::initNew() {
    HostCall call(this);
    persist_->initNew();
}

PropertyBag ControlBinding::save() {
    HostCall call(this);
    PropertyBag bag;
    persist_->save(&bag);
    // The change list is cleared because the returned bag now matches the control's state.
    changed_.clear();
    return bag;
}

Variant ControlBinding::get(DispId id) const {
    HostCall call(this);
    return getProperty(dispatch_.get(), id);
}

Variant ControlBinding::get(const QString& name) const {
    HostCall call(this);
    return getProperty(dispatch_.get(), name);
}

void ControlBinding::put(DispId id, const Variant& value) {
    HostCall call(this);
    putProperty(dispatch_.get(), id, value);
}

void ControlBinding::put(const QString& name, const Variant& value) {
    HostCall call(this);
    putProperty(dispatch_.get(), name, value);
}

Variant ControlBinding::call(DispId id, std::span<Variant> args) {
    HostCall call(this);
    return callMethod(dispatch_.get(), id, args);
}

Variant ControlBinding::call(const QString& name, std::span<Variant> args) {
    HostCall call(this);
    return callMethod(dispatch_.get(), name, args);
}

EventHandler ControlBinding::wrap(EventHandler handler) {
    return [this, handler = std::move(handler)](std::span<Variant> args) {
        // Without a runner, the handler runs directly and its errors go back to whoever raised the
        // event.
        if (!runner_) return handler(args);
        // hostCalls_ is read when the event fires, not when it is bound. For example, a Change
        // raised inside put() passes true, while one from the control's own input passes false.
        runner_(hostCalls_ > 0, [&] { handler(args); });
    };
}

void ControlBinding::on(const QString& event, EventHandler handler) {
    // Without a sink, the control raises no events, so every event name or id is rejected.
    if (!sink_)
        rt::raise(rt::ErrNoSuchEvent,
                  rt::errorDescription(rt::ErrNoSuchEvent) + QStringLiteral(": %1 raises no events").arg(name_));
    sink_->bind(event, wrap(std::move(handler)));
}

void ControlBinding::on(DispId event, EventHandler handler) {
    if (!sink_)
        rt::raise(rt::ErrNoSuchEvent,
                  rt::errorDescription(rt::ErrNoSuchEvent) + QStringLiteral(": %1 raises no events").arg(name_));
    sink_->bind(event, wrap(std::move(handler)));
}

void ControlBinding::setAmbient(const AmbientProperties& ambient) {
    ambient_ = ambient;
    // ambient_ is replaced before the notice, so site queries made during the notification already
    // see the new values.
    control_->ambientChanged(DISPID_UNKNOWN);
}

}  // namespace com
