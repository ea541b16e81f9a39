#include "comctl/common_dialog.h"

#include "comctl/file_filter.h"
#include "forms/container.h"
#include "forms/form.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

namespace comctl {
namespace {

OpenDialogResponder& responder() {
    static OpenDialogResponder instance;
    return instance;
}

// Every column of the dialog's detail list as wide as its widest entry (a size such as
// "313 KiB" or a long song name shows whole; the list scrolls sideways when they do not fit).
void showColumnsWhole(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;
    details->header()->setStretchLastSection(false);
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QString startFolder(const QString& initDir) {
    const QFileInfo folder(initDir);
    if (!initDir.isEmpty() && folder.isDir()) return folder.absoluteFilePath();
    return QDir::currentPath();
}

}  // namespace

void setOpenDialogResponder(OpenDialogResponder responder_) { responder() = std::move(responder_); }

CommonDialog::CommonDialog(forms::Container* container) : form_(container->containerForm()) {}

void CommonDialog::ShowOpen() {
    OpenDialogRequest request;
    request.title = title_;
    request.initialFolder = startFolder(initDir_);
    request.nameFilters = qtNameFilters(parseFilter(filter_));

    QString chosen;
    if (responder()) {
        chosen = responder()(request);
    } else {
        // Owned by a guard, not by the window: the window may unload while the dialog is open.
        QPointer<QFileDialog> dialog =
            new QFileDialog(form_ ? form_->widget() : nullptr, request.title, request.initialFolder);
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        if (!request.nameFilters.isEmpty()) dialog->setNameFilters(request.nameFilters);
        showColumnsWhole(*dialog);
        const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
        if (accepted && !dialog->selectedFiles().isEmpty()) chosen = dialog->selectedFiles().constFirst();
        delete dialog.data();
    }
    fileName_ = chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

}  // namespace comctl
