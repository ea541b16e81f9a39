#include "runtime/end.h"

#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {
bool catching = false;
int ended = 0;
}  // namespace

void End() {
    if (catching) {
        ++ended;
        throw EndSignal{};
    }
    std::fflush(nullptr);
    // quick_exit skips static destructors: Qt and libmpv objects must not be torn down from
    // inside a handler that is still on the stack.
    std::quick_exit(0);
}

void catchEndForTests(bool on) { catching = on; }
int endCount() { return ended; }
void resetEndCount() { ended = 0; }

}  // namespace rt
