#pragma once
// The user-control model of the controls compiled into the program: a control keeps its design
// values in the host's property bag (InitProperties for a newly placed control, ReadProperties and
// WriteProperties for stored ones), reports changes of its design state with PropertyChanged,
// reads the ambient properties UserMode and Font, and raises its events to the handlers its host
// binds. A control class derives from its widget base and from UserControl.
#include "com/control.h"
#include "com/events.h"
#include "com/propertybag.h"
#include "com/variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace com {

class UserControl {
public:
    // `events`: the control's event names in declaration order (their numbers are 1, 2, ...).
    explicit UserControl(QStringList events = {});
    virtual ~UserControl();
    UserControl(const UserControl&) = delete;
    UserControl& operator=(const UserControl&) = delete;

    // Host side.
    void setAmbient(const AmbientProperties& ambient);  // then AmbientChanged("")
    const AmbientProperties& ambient() const { return ambient_; }
    void initNew();                     // a newly placed control: InitProperties
    void load(const PropertyBag& bag);  // a stored control: ReadProperties
    PropertyBag save();                 // WriteProperties into a new bag
    // Binds a handler (arguments by reference); raises 459 for an event the control lacks.
    // A run-time error that escapes a handler goes back through RaiseEvent to whatever made the
    // control raise the event: the host's code that set a property, or the control's input
    // handling, which the forms layer runs through its dispatch point (the fatal path).
    void on(const QString& event, EventHandler handler);
    void on(const QString& event, std::function<void()> handler);
    // Called with the name each time the control reports a change of its design state.
    void setPropertyChangedHandler(std::function<void(const QString& name)> handler);
    const QStringList& changedProperties() const { return changed_; }
    const QStringList& eventNames() const { return events_; }

protected:
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag& /*PropBag*/) {}
    virtual void WriteProperties(PropertyBag& /*PropBag*/) {}
    virtual void AmbientChanged(const QString& /*PropertyName*/) {}

    void PropertyChanged(const QString& PropertyName);
    const AmbientProperties& Ambient() const { return ambient_; }
    // Calls the handlers bound to the event, in binding order; what they write into `args` is
    // there when it returns. Raising an event the control did not declare is a programming error
    // (459).
    void RaiseEvent(const QString& event, std::span<Variant> args = {});

private:
    QStringList events_;
    AmbientProperties ambient_;
    QStringList changed_;
    std::function<void(const QString&)> changedHandler_;
    std::map<QString, std::vector<EventHandler>> handlers_;  // by lower-case event name
};

}  // namespace com
