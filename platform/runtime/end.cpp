#include "runtime/end.h"

#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {

std::function<void()>& endHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void End() {
    if (endHandler()) endHandler()();
    std::fflush(nullptr);
    // quick_exit skips static destructors: Qt and libmpv objects must not be torn down from
    // inside a handler that is still on the stack.
    std::quick_exit(0);
}

void setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

}  // namespace rt
