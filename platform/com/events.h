#pragma once
// Events: a control raises each event by calling Invoke on the sinks connected to its event
// (source) interface, with the event's dispatch id and its arguments. Arguments are by reference:
// what a sink writes into them is what the control reads back when the call returns.
#include "com/dispatch.h"
#include "com/object.h"

#include <QString>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace com {

// Implemented by an object that raises events.
struct IEventSource : IUnknown {
    static constexpr Guid iid = guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
    using Base = IUnknown;

    // Connects `sink` to the source interface `sourceIid`; *cookie names the connection.
    // CONNECT_E_CANNOTCONNECT for an interface the object does not raise.
    virtual HRESULT advise(const Guid& sourceIid, IDispatch* sink, uint32_t* cookie) = 0;
    // CONNECT_E_NOCONNECTION for an unknown cookie.
    virtual HRESULT unadvise(uint32_t cookie) = 0;
};

// Object helper: the sinks of one source interface and the firing of its events.
class ConnectionPoint {
public:
    explicit ConnectionPoint(const InterfaceInfo& source);

    HRESULT advise(const Guid& sourceIid, IDispatch* sink, uint32_t* cookie);
    HRESULT unadvise(uint32_t cookie);
    void clear();
    bool connected() const { return !sinks_.empty(); }

    // Calls every connected sink in the order of connection. A sink that disconnects during the
    // call is not called again; one connected during it waits for the next event. Run-time errors
    // thrown by a sink go to the caller.
    void fire(DispId id, std::span<Variant> args = {});
    void fire(const QString& event, std::span<Variant> args = {});  // by the event's name

private:
    const InterfaceInfo& source_;
    uint32_t nextCookie_ = 1;
    std::map<uint32_t, Ptr<IDispatch>> sinks_;
};

// The handler of one event: it receives the arguments by reference.
using EventHandler = std::function<void(std::span<Variant> args)>;

// Host helper: a sink that calls one handler per event, bound by name or dispatch id through the
// description of the source interface.
class EventSink final : public Object<IDispatch> {
public:
    explicit EventSink(const InterfaceInfo& source);

    // Raise 459 for an event that the source interface does not have.
    void bind(const QString& event, EventHandler handler);
    void bind(DispId id, EventHandler handler);

    DispId idOfName(const QString& name) override;
    // Calls the handler bound to `id`; an event without a handler is ignored.
    Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) override;

    const InterfaceInfo& source() const { return source_; }

private:
    const InterfaceInfo& source_;
    std::map<DispId, EventHandler> handlers_;
};

}  // namespace com
