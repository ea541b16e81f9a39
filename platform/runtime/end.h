#pragma once
// End: stop the program at once, without Unload events.
#include <functional>

namespace rt {

// What an End handler throws to stop the handler that called End instead of leaving the
// process. The forms layer's event dispatch swallows it, so that handler simply stops there.
struct EndSignal {};

[[noreturn]] void End();

// While set, End calls `handler` instead of leaving the process; the handler throws EndSignal
// (tests catch End this way: testing_support::EndCatcher). An empty function restores the exit.
void setEndHandler(std::function<void()> handler);

}  // namespace rt
