/*
 * Routes calls on dispatch objects to their members. The free helpers reject a null object, turn a
 * name into an id through the object's own idOfName, and pass the call to invoke. Dispatcher keeps
 * getters, putters and methods in three maps keyed by dispatch id, beside an interface
 * description. Its invoke picks the accessor that fits the call kind, checks the argument count,
 * and raises a run-time error when nothing fits. Accessors must be bound with property() and
 * method() before invoke can reach them.
 */
#include "com/dispatch.h"

#include "runtime/errors.h"

namespace com {
namespace {

constexpr int ErrReadOnlyProperty = 383;
constexpr int ErrWriteOnlyProperty = 394;
constexpr int ErrNoSuchMember = 438;
constexpr int ErrWrongArgumentCount = 450;

// Marked noreturn so callers can use it as the last step of a failing branch.
[[noreturn]] void wrongArgumentCount() {
    rt::raise(ErrWrongArgumentCount, QStringLiteral("Wrong number of arguments or invalid property assignment"));
}

// A null object raises ErrObjectNotSet before any member lookup or call is tried.
IDispatch* checked(IDispatch* object) {
    if (!object) rt::raise(rt::ErrObjectNotSet);
    return object;
}

DispId idOf(IDispatch* object, const QString& name) {
    const DispId id = checked(object)->idOfName(name);
    // By-name calls therefore fail with 438 before invoke runs when the object does not know the
    // name.
    if (id == DISPID_UNKNOWN) rt::raise(ErrNoSuchMember);
    return id;
}

}  // namespace

Variant getProperty(IDispatch* object, DispId id) { return checked(object)->invoke(id, InvokeKind::PropertyGet, {}); }

void putProperty(IDispatch* object, DispId id, const Variant& value) {
    // The value goes into a local one-element array, so the put always sees exactly one argument,
    // and anything the callee writes back is dropped.
    Variant args[] = {value};
    checked(object)->invoke(id, InvokeKind::PropertyPut, args);
}

Variant callMethod(IDispatch* object, DispId id, std::span<Variant> args) {
    return checked(object)->invoke(id, InvokeKind::Method, args);
}

Variant getProperty(IDispatch* object, const QString& name) { return getProperty(object, idOf(object, name)); }

void putProperty(IDispatch* object, const QString& name, const Variant& value) {
    putProperty(object, idOf(object, name), value);
}

Variant callMethod(IDispatch* object, const QString& name, std::span<Variant> args) {
    return callMethod(object, idOf(object, name), args);
}

Dispatcher::Dispatcher(const InterfaceInfo& info) : info_(info) {}

// An empty getter or putter leaves any earlier binding on that side in place, so a property bound
// with only a getter stays read-only.
void Dispatcher::property(DispId id, Getter get, Putter put) {
    if (get) getters_[id] = std::move(get);
    if (put) putters_[id] = std::move(put);
}

void Dispatcher::method(DispId id, Method call) { methods_[id] = std::move(call); }

DispId Dispatcher::idOfName(const QString& name) const {
    const MemberInfo* m = info_.find(name);
    return m ? m->id : DISPID_UNKNOWN;
}

Variant Dispatcher::invoke(DispId id, InvokeKind kind, std::span<Variant> args) const {
    const auto getter = getters_.find(id);
    const auto putter = putters_.find(id);
    const auto method = methods_.find(id);
    // The described parameter count, where the description has the member.
    const auto expectArgs = [&](MemberKind memberKind, size_t fallback) {
        const MemberInfo* m = info_.find(id, memberKind);
        const size_t expected = m ? m->params.size() : fallback;
        if (args.size() != expected) wrongArgumentCount();
    };

    switch (kind) {
    case InvokeKind::PropertyGet:
        if (getter != getters_.end()) {
            expectArgs(MemberKind::PropertyGet, 0);
            return getter->second();
        }
        // For example, a get on an id bound only as a method, with two arguments, calls the method
        // with those two arguments.
        if (method != methods_.end()) {  // a method read like a property
            expectArgs(MemberKind::Method, args.size());
            return method->second(args);
        }
        // The id has only a putter, so 394 is raised and not 438.
        if (putter != putters_.end()) rt::raise(ErrWriteOnlyProperty);
        break;
    case InvokeKind::PropertyPut:
    case InvokeKind::PropertyPutRef:
        if (putter != putters_.end()) {
            // A put always takes exactly one argument, whatever the description says.
            if (args.size() != 1) wrongArgumentCount();
            putter->second(args[0]);
            return {};
        }
        if (getter != getters_.end()) rt::raise(ErrReadOnlyProperty);
        break;
    case InvokeKind::Method:
        if (method != methods_.end()) {
            expectArgs(MemberKind::Method, args.size());
            return method->second(args);
        }
        // A method call on a getter-only id works only with no arguments; with any arguments it
        // falls through to 438.
        if (getter != getters_.end() && args.empty()) return getter->second();
        break;
    }
    // Reached when no accessor bound to the id fits the call kind.
    rt::raise(ErrNoSuchMember);
}

}  // namespace com
