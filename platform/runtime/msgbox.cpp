#include "runtime/msgbox.h"

#include "runtime/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace rt {
namespace {
MsgBoxResponder& responder() {
    static MsgBoxResponder r;
    return r;
}

QMessageBox::Icon iconFor(int flags) {
    switch (flags & 0x70) {
    case MsgBoxCritical: return QMessageBox::Critical;
    case MsgBoxQuestion: return QMessageBox::Question;
    case MsgBoxExclamation: return QMessageBox::Warning;
    case MsgBoxInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
}  // namespace

int MsgBox(const QString& prompt, int flags, const QString& caption) {
    const MsgBoxCall call{prompt, flags, caption.isEmpty() ? appTitle() : caption};
    if (responder()) return responder()(call);
    QMessageBox box(iconFor(flags), call.caption, call.prompt, QMessageBox::Ok);
    // The desktop's plain dialogs carry no pictures on their buttons; only the message's own icon.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    box.exec();
    return MsgBoxOk;
}

void setMsgBoxResponder(MsgBoxResponder r) { responder() = std::move(r); }

}  // namespace rt
