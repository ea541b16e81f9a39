/*
 * Installs recording hooks in the runtime while each object lives. Each destructor puts back an
 * empty hook, not the one that was there before.
 */
#include "test_support.h"

#include "runtime/end.h"

namespace testing_support {

MsgBoxRecorder::MsgBoxRecorder() {
    rt::setMsgBoxResponder([this](const rt::MsgBoxCall& call) {
        calls_.push_back(call);
        return int(rt::MsgBoxOk);
    });
}

MsgBoxRecorder::~MsgBoxRecorder() { rt::setMsgBoxResponder({}); }

EndCatcher::EndCatcher() {
    rt::setEndHandler([this] {
        ++count_;
        throw rt::EndSignal{};
    });
}

EndCatcher::~EndCatcher() { rt::setEndHandler({}); }

}  // namespace testing_support
