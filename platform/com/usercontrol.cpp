/*
 * Connects the host to a control's virtual hooks: ambients are stored and then announced, and
 * initialising, loading and saving each call one hook. Event handlers are bound by name, ignoring
 * case, and RaiseEvent calls them in binding order. PropertyChanged records each name once until
 * save clears the record, and passes every report to the host's handler.
 */
#include "com/usercontrol.h"

#include "runtime/errors.h"

namespace com {

UserControl::UserControl(QStringList events) : events_(std::move(events)) {}

UserControl::~UserControl() = default;

// The values are stored before the hook runs, so AmbientChanged reads the new ones; its empty name
// stands for any ambient.
void UserControl::setAmbient(const AmbientProperties& ambient) {
    ambient_ = ambient;
    AmbientChanged(QString());
}

void UserControl::initNew() { InitProperties(); }

void UserControl::load(const PropertyBag& bag) { ReadProperties(bag); }

PropertyBag UserControl::save() {
    PropertyBag bag;
    WriteProperties(bag);
    changed_.clear();  // what was reported is now saved
    return bag;
}

void UserControl::on(const QString& event, EventHandler handler) {
    if (!events_.contains(event, Qt::CaseInsensitive))
        rt::raise(rt::ErrNoSuchEvent,
                  rt::errorDescription(rt::ErrNoSuchEvent) + QStringLiteral(": no event %1").arg(event));
    // Keyed by the lower-cased name, so binding "Click" and raising "click" meet; binding twice to
    // one event keeps both handlers.
    handlers_[event.toLower()].push_back(std::move(handler));
}

void UserControl::on(const QString& event, std::function<void()> handler) {
    on(event, EventHandler([handler = std::move(handler)](std::span<Variant>) { handler(); }));
}

void UserControl::setPropertyChangedHandler(std::function<void(const QString&)> handler) {
    changedHandler_ = std::move(handler);
}

void UserControl::PropertyChanged(const QString& PropertyName) {
    // The name is listed once however often it is reported, but the host's handler is called for
    // every report.
    if (!changed_.contains(PropertyName, Qt::CaseInsensitive)) changed_ << PropertyName;
    if (changedHandler_) changedHandler_(PropertyName);
}

void UserControl::RaiseEvent(const QString& event, std::span<Variant> args) {
    if (!events_.contains(event, Qt::CaseInsensitive))
        rt::raise(rt::ErrNoSuchEvent,
                  rt::errorDescription(rt::ErrNoSuchEvent) + QStringLiteral(": no event %1").arg(event));
    const auto it = handlers_.find(event.toLower());
    if (it == handlers_.end()) return;
    // A copy: a handler may bind further handlers while the event runs.
    const std::vector<EventHandler> handlers = it->second;
    for (const EventHandler& handler : handlers) handler(args);
}

}  // namespace com
