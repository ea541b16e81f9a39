#include "com/events.h"

#include "runtime/errors.h"

#include <vector>

namespace com {

ConnectionPoint::ConnectionPoint(const InterfaceInfo& source) : source_(source) {}

HRESULT ConnectionPoint::advise(const Guid& sourceIid, IDispatch* sink, uint32_t* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    if (sourceIid != source_.iid && sourceIid != IDispatch::iid) return CONNECT_E_CANNOTCONNECT;
    *cookie = nextCookie_++;
    sinks_.emplace(*cookie, Ptr<IDispatch>(sink));
    return S_OK;
}

HRESULT ConnectionPoint::unadvise(uint32_t cookie) { return sinks_.erase(cookie) ? S_OK : CONNECT_E_NOCONNECTION; }

void ConnectionPoint::clear() {
    // Release outside the map: a sink's release may run code that touches this point again.
    auto sinks = std::move(sinks_);
    sinks_.clear();
}

void ConnectionPoint::fire(DispId id, std::span<Variant> args) {
    // The sinks connected now, each held while it is called; one that disconnects in the middle
    // of the round is skipped.
    std::vector<std::pair<uint32_t, Ptr<IDispatch>>> round(sinks_.begin(), sinks_.end());
    for (auto& [cookie, sink] : round) {
        if (!sinks_.contains(cookie)) continue;
        sink->invoke(id, InvokeKind::Method, args);
    }
}

void ConnectionPoint::fire(const QString& event, std::span<Variant> args) {
    const MemberInfo* m = source_.find(event);
    if (!m) rt::raise(rt::ErrNoSuchEvent, rt::errorDescription(rt::ErrNoSuchEvent) + QStringLiteral(": %1").arg(event));
    fire(m->id, args);
}

EventSink::EventSink(const InterfaceInfo& source) : source_(source) {}

void EventSink::bind(const QString& event, EventHandler handler) {
    const MemberInfo* m = source_.find(event);
    if (!m)
        rt::raise(rt::ErrNoSuchEvent,
                  rt::errorDescription(rt::ErrNoSuchEvent) +
                      QStringLiteral(": %1 has no event %2").arg(QLatin1String(source_.name), event));
    handlers_[m->id] = std::move(handler);
}

void EventSink::bind(DispId id, EventHandler handler) {
    if (!source_.has(id))
        rt::raise(rt::ErrNoSuchEvent,
                  rt::errorDescription(rt::ErrNoSuchEvent) +
                      QStringLiteral(": %1 has no event %2").arg(QLatin1String(source_.name)).arg(id));
    handlers_[id] = std::move(handler);
}

DispId EventSink::idOfName(const QString& name) {
    const MemberInfo* m = source_.find(name);
    return m ? m->id : DISPID_UNKNOWN;
}

Variant EventSink::invoke(DispId id, InvokeKind, std::span<Variant> args) {
    const auto it = handlers_.find(id);
    if (it == handlers_.end()) return {};
    // A copy: the handler may rebind or drop its own binding while it runs.
    const EventHandler handler = it->second;
    handler(args);
    return {};
}

}  // namespace com
