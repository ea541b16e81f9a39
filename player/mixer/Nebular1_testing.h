#pragma once
// Test-only (tw_player_mixer_testing): watch the mixer calls of the module. The program never
// links it.
#include "Nebular1.h"

namespace Nebular1::testing {

// Installs `watcher` while the guard lives.
class WatchCalls {
public:
    explicit WatchCalls(CallWatcher watcher);
    ~WatchCalls();
    WatchCalls(const WatchCalls&) = delete;
    WatchCalls& operator=(const WatchCalls&) = delete;

private:
    CallWatcher watcher_;
};

}  // namespace Nebular1::testing
