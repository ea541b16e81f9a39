#pragma once
// Opening a web address or a document with the desktop's handler.
#include "runtime/handles.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace sys {

constexpr int32_t SW_SHOWNORMAL = 1;
constexpr int32_t SW_SHOW = 5;

// Results at or below 32 are errors.
constexpr int32_t SE_ERR_FNF = 2;       // the file does not exist
constexpr int32_t SE_ERR_PNF = 3;       // its folder does not exist
constexpr int32_t SE_ERR_NOASSOC = 31;  // nothing here opens it (or the verb is not "open")
constexpr int32_t ShellExecuteOpened = 42;

// Verb "open" (any case) or none. `file` is an http or https address, which goes to the
// browser, or a local file (relative ones from `directory`, else from the current folder),
// which goes to the desktop's handler for its type. No other kind of address is opened, and
// nothing is run: `parameters` only matter to programs and are not used. `owner` and
// `showCommand` are accepted and not needed here.
int32_t ShellExecuteA(rt::Hwnd owner, const char* verb, const char* file, const char* parameters, const char* directory,
                      int32_t showCommand);

// One call as ShellExecuteA received and answered it.
struct ShellCall {
    rt::Hwnd owner;
    QString verb, file, parameters, directory;
    int32_t showCommand;
    QUrl target;     // what is opened (empty when the call fails)
    int32_t result;  // what the call returns
};

// While set, every call is answered as usual and handed to `diversion` instead of opening
// anything. The shell recorder of the tests works this way (system/shell/shell_testing.h); an
// empty function opens again.
using ShellDiversion = std::function<void(const ShellCall&)>;
void divertShellCalls(ShellDiversion diversion);

}  // namespace sys
