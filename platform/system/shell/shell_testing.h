#pragma once
// Test-only (tw_system_testing): record the shell's open calls instead of opening anything.
// The program never links it.
#include "system/shell/shell_execute.h"

#include <vector>

namespace sys::testing {

using ShellCall = sys::ShellCall;

// While it lives, ShellExecuteA records each call, answers as it would and opens nothing.
class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;
    const std::vector<ShellCall>& calls() const { return calls_; }

private:
    std::vector<ShellCall> calls_;
};

}  // namespace sys::testing
