#pragma once
// The single instances of the windows and the program's life.
//
//   forms::the<Tafm>()          the window, created and loaded (Load runs) on first reference
//   forms::the<Tafm>().Icon()   reading any member is a reference: it loads the window hidden
//   forms::isLoaded<Tafm>()     whether it exists, without creating it
//   forms::Unload(form)         QueryUnload, then Unload (either may cancel), then the window
//                               hides, its timers stop and the next reference makes it afresh;
//                               the object itself goes away once no handler of it is running
//
// The program ends when the last loaded window unloads (runProgram returns then). rt::End
// ends it at once, without Unload events.
#include "forms/form.h"

#include <functional>
#include <type_traits>

namespace forms {

namespace detail {
template <class F>
inline Form* instance = nullptr;
void adoptInstance(Form* form, Form** slot);
void loadInstance(Form* form);
}  // namespace detail

template <class F>
F& the() {
    static_assert(std::is_base_of_v<Form, F>, "the<F>() is for window classes");
    if (!detail::instance<F>) {
        F* created = new F();
        detail::adoptInstance(created, &detail::instance<F>);
        detail::loadInstance(created);
    }
    return static_cast<F&>(*detail::instance<F>);
}

template <class F>
bool isLoaded() {
    return detail::instance<F> != nullptr;
}

// Loads a window without showing it (the same as any first reference).
template <class F>
F& Load() {
    return the<F>();
}

// Returns false when QueryUnload or Unload cancelled.
bool Unload(Form& form, int unloadMode = UnloadFromCode);

int loadedWindowCount();

// Runs `start` (typically: show the start-up window) and the event loop until the last window
// unloads; returns the loop's exit code. A run-time error in `start` takes the fatal path.
int runProgram(const std::function<void()>& start);

// What happens when the last window has unloaded. runProgram ends its loop; elsewhere (tests)
// nothing happens unless a handler is set here. An empty function restores the default.
void setLastWindowUnloadedHandler(std::function<void()> handler);

// Tests: destroys every loaded window at once, without events, as End would leave them.
void destroyAllWindows();

}  // namespace forms
