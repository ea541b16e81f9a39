#pragma once

namespace rt {
// Processes the events waiting in the queue once, then returns.
void DoEvents();
}  // namespace rt
