/*
 * Installs the guard's own copy of the watcher on construction and removes it on destruction.
 */
#include "Nebular1_testing.h"

namespace Nebular1::testing {

WatchCalls::WatchCalls(CallWatcher watcher) : watcher_(std::move(watcher)) { setCallWatcher(&watcher_); }

WatchCalls::~WatchCalls() { setCallWatcher(nullptr); }

}  // namespace Nebular1::testing
