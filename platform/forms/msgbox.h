#pragma once
// Message boxes belong to the run-time core; windows use them from here as well. Timers keep
// ticking while a box is open (its nested event loop serves the system timer).
#include "runtime/msgbox.h"

namespace forms {
using rt::MsgBox;
using rt::MsgBoxCall;
using rt::MsgBoxCritical;
using rt::MsgBoxExclamation;
using rt::MsgBoxInformation;
using rt::MsgBoxOkOnly;
using rt::MsgBoxQuestion;
using rt::setMsgBoxResponder;
}  // namespace forms
