/*
 * While a recorder lives, each shell call is appended to its list; the destructor passes an empty
 * handler, which ends the diversion.
 */
#include "system/shell/shell_testing.h"

namespace sys::testing {

ShellRecorder::ShellRecorder() {
    divertShellCalls([this](const ShellCall& call) { calls_.push_back(call); });
}

ShellRecorder::~ShellRecorder() { divertShellCalls({}); }

}  // namespace sys::testing
