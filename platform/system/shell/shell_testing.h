#pragma once
// Test-only: record the shell's open calls instead of opening anything. The program never uses it.
#include "runtime/handles.h"

#include <QString>
#include <QUrl>
#include <vector>

namespace sys::testing {

struct ShellCall {
    rt::Hwnd owner;
    QString verb, file, parameters, directory;
    int32_t showCommand;
    QUrl target;      // what would have been opened (empty when the call failed)
    int32_t result;   // what the call returned
};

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
