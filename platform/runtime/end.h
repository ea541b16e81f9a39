#pragma once
// End: stop the program at once, without Unload events.

namespace rt {

// Thrown instead of exiting while a test has asked to catch End. The forms layer's event
// dispatch swallows it, so a handler that ends the program simply stops there.
struct EndSignal {};

[[noreturn]] void End();

// Tests: make End throw EndSignal (and count) instead of leaving the process.
void catchEndForTests(bool on);
int endCount();          // how many times End ran while caught
void resetEndCount();

}  // namespace rt
