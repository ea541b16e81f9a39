#pragma once
// The host's connection to one component control, whatever holds its window: creates the object
// by class id, gives it a site (ambient properties, change notification), has it create its
// window on a parent widget, lends it the stored design values, connects a sink to its events,
// and closes and releases it at the end. HostedControl (a plain widget parent) and
// ComponentControl (a control of a forms window) are built on it.
#include "com/control.h"
#include "com/dispatch.h"
#include "com/events.h"
#include "com/guid.h"
#include "com/propertybag.h"
#include "com/unknown.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <span>

namespace com {

class ControlBinding {
public:
    // How the handler of an event runs. `insideHostCall` is true when the control raised the
    // event while the host was calling into it (a property put, a method, reading the stored
    // values), false when it came from the control's own input: then nothing else stands between
    // the handler and the event loop.
    using EventRunner = std::function<void(bool insideHostCall, const std::function<void()>& handler)>;

    // Creates the object and its window on `parent` (hidden). Raises 429 when the class cannot
    // be created and 430 when it is not a control (no dispatch, control or persistence interface,
    // or no window).
    ControlBinding(const Guid& clsid, QWidget* parent, const QString& name, const AmbientProperties& ambient,
                   EventRunner runner);
    ~ControlBinding();
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    void load(const PropertyBag& stored);  // ReadProperties
    void initNew();                        // InitProperties
    PropertyBag save();                    // WriteProperties

    QWidget* widget() const { return widget_.data(); }
    const QString& name() const { return name_; }

    Variant get(DispId id) const;
    Variant get(const QString& name) const;
    void put(DispId id, const Variant& value);
    void put(const QString& name, const Variant& value);
    Variant call(DispId id, std::span<Variant> args);
    Variant call(const QString& name, std::span<Variant> args);

    // Raises 459 for an event the control does not raise.
    void on(const QString& event, EventHandler handler);
    void on(DispId event, EventHandler handler);

    const QStringList& changedProperties() const { return changed_; }
    void setAmbient(const AmbientProperties& ambient);
    const AmbientProperties& ambient() const { return ambient_; }

    IDispatch* dispatch() const { return dispatch_.get(); }
    IUnknown* object() const { return object_.get(); }
    const ClassInfo* classInfo() const { return classInfo_; }

private:
    class Site;
    class HostCall;
    EventHandler wrap(EventHandler handler);

    QString name_;
    AmbientProperties ambient_;
    EventRunner runner_;
    QStringList changed_;
    mutable int hostCalls_ = 0;

    Ptr<IUnknown> object_;
    Ptr<IDispatch> dispatch_;
    Ptr<IControl> control_;
    Ptr<IPersistPropertyBag> persist_;
    Ptr<IEventSource> events_;
    const ClassInfo* classInfo_ = nullptr;
    Ptr<Site> site_;
    Ptr<EventSink> sink_;
    uint32_t sinkCookie_ = 0;
    QPointer<QWidget> widget_;
};

}  // namespace com
