#pragma once
// Helpers shared by the tests.
#include "qt_printers.h"
#include "runtime/errors.h"
#include "runtime/msgbox.h"

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace testing_support {

// What every test binary's main does: a headless QApplication unless a display is asked for,
// then every test. A binary with a main of its own prepares what it must first, then calls it.
int runTests(int argc, char** argv);

// The run-time error number that `body` raises, or 0 when it raises none.
template <typename F>
int errorOf(F&& body) {
    try {
        body();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Records every message box shown while it lives and answers each with OK.
class MsgBoxRecorder {
public:
    MsgBoxRecorder();
    ~MsgBoxRecorder();
    const std::vector<rt::MsgBoxCall>& calls() const { return calls_; }

private:
    std::vector<rt::MsgBoxCall> calls_;
};

// Makes End throw rt::EndSignal while it lives, and counts the calls from zero.
class EndCatcher {
public:
    EndCatcher();
    ~EndCatcher();
    EndCatcher(const EndCatcher&) = delete;
    EndCatcher& operator=(const EndCatcher&) = delete;
    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace testing_support
