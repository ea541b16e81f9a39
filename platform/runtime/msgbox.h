#pragma once
// Modal message boxes. The caption defaults to the program title.
#include <QString>
#include <functional>

namespace rt {

enum MsgBoxFlags {
    MsgBoxOkOnly = 0,
    MsgBoxCritical = 16,  // stop icon
    MsgBoxQuestion = 32,
    MsgBoxExclamation = 48,
    MsgBoxInformation = 64,
};

enum MsgBoxResult { MsgBoxOk = 1 };

struct MsgBoxCall {
    QString prompt;
    int flags = 0;
    QString caption;
};

// Shows the box in a nested event loop (timers keep ticking) and returns the button pressed.
int MsgBox(const QString& prompt, int flags = 0, const QString& caption = QString());

// Tests: every box goes to `responder` instead of the screen; its answer is MsgBox's result.
// An empty function restores the real boxes.
using MsgBoxResponder = std::function<int(const MsgBoxCall&)>;
void setMsgBoxResponder(MsgBoxResponder responder);

}  // namespace rt
