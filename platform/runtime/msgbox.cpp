#include "runtime/msgbox.h"

#include "runtime/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QSpacerItem>

namespace rt {
namespace {

// What a title bar needs beside its caption: the window's icon, its buttons and their margins (a
// window manager may draw minimize and maximize buttons whatever the box asks for).
constexpr int TitleBarButtonsWidth = 120;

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
// Widens the box so that its title bar shows the whole caption beside the window's icon and
// its close box: a box sized to a short message would show the caption cut to its first letter.
void keepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

int MsgBox(const QString& prompt, int flags, const QString& caption) {
    const MsgBoxCall call{prompt, flags, caption.isEmpty() ? appTitle() : caption};
    if (responder()) return responder()(call);
    QMessageBox box(iconFor(flags), call.caption, call.prompt, QMessageBox::Ok);
    // A message box has a title bar with its close box only: nothing to minimize or maximize.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    keepCaptionWhole(box);
    // The desktop's plain dialogs carry no pictures on their buttons; only the message's own icon.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    box.exec();
    return MsgBoxOk;
}

void setMsgBoxResponder(MsgBoxResponder r) { responder() = std::move(r); }

}  // namespace rt
