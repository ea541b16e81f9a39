#include "forms/dispatch.h"

#include "forms/form.h"
#include "forms/form_registry.h"
#include "runtime/end.h"
#include "runtime/errors.h"

namespace forms {

HandlerScope::HandlerScope(Form* owner) : owner_(owner) {
    if (owner_) ++owner_->handlerDepth_;
}

HandlerScope::~HandlerScope() {
    if (owner_ && --owner_->handlerDepth_ == 0) FormRegistry::handlersDone(owner_);
}

int handlerDepth(const Form* owner) { return owner ? owner->handlerDepth_ : 0; }

void dispatchEvent(Form* owner, const std::function<void()>& handler) {
    if (!handler) return;
    // An unloaded window's controls no longer answer, though its object may still exist
    // while one of its handlers finishes.
    if (owner && owner->isUnloaded()) return;
    HandlerScope scope(owner);
    try {
        rt::runHandler(handler);
    } catch (const rt::EndSignal&) {
        // End under a test: the program has ended; the event loop must not see it.
    }
}

void raiseEvent(Form* owner, const std::function<void()>& handler) {
    if (!handler) return;
    HandlerScope scope(owner);
    handler();
}

}  // namespace forms
