#pragma once
// Calls by dispatch id: property get and put and methods, with variant arguments.
//
// Arguments are passed in their declared order (first parameter first) as a span the callee may
// write into: every argument is by reference, so out values and changed values come back to the
// caller in the same span. Failures are run-time errors (rt::RuntimeError) thrown to the caller:
// 438 for a member the object lacks, 450 for a wrong argument count, 13 for a value of the wrong
// type, and whatever the member itself raises.
#include "com/typeinfo.h"
#include "com/unknown.h"
#include "com/variant.h"

#include <QString>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace com {

inline constexpr DispId DISPID_UNKNOWN = -1;
inline constexpr DispId DISPID_VALUE = 0;

enum class InvokeKind { Method = 1, PropertyGet = 2, PropertyPut = 4, PropertyPutRef = 8 };

struct IDispatch : IUnknown {
    static constexpr Guid iid = guid("{00020400-0000-0000-C000-000000000046}");
    using Base = IUnknown;

    // The dispatch id of a member (case-insensitive), or DISPID_UNKNOWN.
    virtual DispId idOfName(const QString& name) = 0;
    // Calls a member; a property get returns the value, a put takes it as its one argument.
    virtual Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) = 0;
};

// Caller helpers. The by-name forms raise 438 when the object has no such member.
Variant getProperty(IDispatch* object, DispId id);
void putProperty(IDispatch* object, DispId id, const Variant& value);
Variant callMethod(IDispatch* object, DispId id, std::span<Variant> args = {});
Variant getProperty(IDispatch* object, const QString& name);
void putProperty(IDispatch* object, const QString& name, const Variant& value);
Variant callMethod(IDispatch* object, const QString& name, std::span<Variant> args = {});

// Object helper: answers invoke and idOfName for one interface from its description and the
// accessors bound to its dispatch ids. Checks the kind and the argument count against the
// description before calling.
class Dispatcher {
public:
    using Getter = std::function<Variant()>;
    using Putter = std::function<void(const Variant& value)>;
    using Method = std::function<Variant(std::span<Variant> args)>;

    explicit Dispatcher(const InterfaceInfo& info);

    void property(DispId id, Getter get, Putter put = {});
    void method(DispId id, Method call);

    DispId idOfName(const QString& name) const;
    Variant invoke(DispId id, InvokeKind kind, std::span<Variant> args) const;
    const InterfaceInfo& info() const { return info_; }

private:
    const InterfaceInfo& info_;
    std::map<DispId, Getter> getters_;
    std::map<DispId, Putter> putters_;
    std::map<DispId, Method> methods_;
};

}  // namespace com
