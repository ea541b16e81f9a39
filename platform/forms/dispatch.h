#pragma once
// The one way from the event loop into the system's handlers.
//
// dispatchEvent: for everything the event loop delivers (mouse, keys, timer ticks, user edits,
// a window's Close command, a tray message). A run-time error escaping the handler takes the
// fatal path (the "Run-time error 'N':" box, then End); End itself (rt::EndSignal, thrown while
// a test catches End) stops here and never reaches Qt.
//
// raiseEvent: for events that code raises while it runs (Load on a window's first reference,
// Resize inside a size change, Change inside a caption change, Click inside a Value change).
// Errors go back to the code that raised the event, as a statement that fails there.
//
// Both count the handler as on the window's stack: a window unloaded while one of its handlers
// runs (even inside a DoEvents loop or a message box) keeps its object until the outermost of
// them has returned, and handlers of an unloaded window are no longer called.
#include <functional>
#include <utility>

namespace forms {

class Form;

void dispatchEvent(Form* owner, const std::function<void()>& handler);
void raiseEvent(Form* owner, const std::function<void()>& handler);

// The ways to call a bound handler (a window's or control's event member) with its arguments;
// nothing happens when none is bound. The handler runs from a copy: one that rebinds its own
// event, or unloads its window, still runs to its end. Arguments a handler may change
// (KeyCode = 0) reach it as references.
template <typename... Params, typename... Args>
void dispatchHandler(Form* owner, std::function<void(Params...)> handler, Args&&... args) {
    if (handler) dispatchEvent(owner, [&] { handler(std::forward<Args>(args)...); });
}

template <typename... Params, typename... Args>
void raiseHandler(Form* owner, std::function<void(Params...)> handler, Args&&... args) {
    if (handler) raiseEvent(owner, [&] { handler(std::forward<Args>(args)...); });
}

// For a call already inside one of the two entry points.
template <typename... Params, typename... Args>
void callHandler(std::function<void(Params...)> handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

// Marks a handler of `owner` as running for the lifetime of the scope (what both entry points
// do). Useful to outside code that runs a handler on its own terms.
class HandlerScope {
public:
    explicit HandlerScope(Form* owner);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    Form* owner_;
};

// How many handlers are on the stack for the window (0 when none).
int handlerDepth(const Form* owner);

}  // namespace forms
