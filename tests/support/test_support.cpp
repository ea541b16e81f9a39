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
    rt::resetEndCount();
    rt::catchEndForTests(true);
}

EndCatcher::~EndCatcher() { rt::catchEndForTests(false); }

int EndCatcher::count() const { return rt::endCount(); }

}  // namespace testing_support
