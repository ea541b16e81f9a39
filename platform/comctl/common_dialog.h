#pragma once
// CommonDialog: the common dialog component; the program uses its open-file dialog.
//
//   comctl::CommonDialog CMN{this};
//   CMN.setInitDir(musicFolder);
//   CMN.setFilter("MP3 Files |*.mp3*");
//   CMN.setDialogTitle("Add Song");
//   CMN.ShowOpen();                       // modal; timers keep ticking meanwhile
//   if (CMN.FileName().isEmpty()) return; // cancelled
//
// ShowOpen lets the user pick one existing file, starting in InitDir (the current folder when it
// is empty or missing), offering the filter's entries with the first one chosen. The chosen
// file's full path lands in FileName; a cancelled dialog leaves FileName empty. The dialog is
// Qt's own (not the desktop's), so it looks and works the same everywhere, offscreen included.
#include <QString>
#include <QStringList>
#include <functional>

namespace forms {
class Container;
class Form;
}  // namespace forms

namespace comctl {

class CommonDialog {
public:
    explicit CommonDialog(forms::Container* container);
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    const QString& InitDir() const { return initDir_; }
    void setInitDir(const QString& folder) { initDir_ = folder; }
    const QString& Filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }
    const QString& DialogTitle() const { return title_; }
    void setDialogTitle(const QString& title) { title_ = title; }
    const QString& FileName() const { return fileName_; }
    void setFileName(const QString& path) { fileName_ = path; }

    void ShowOpen();

private:
    forms::Form* form_;
    QString initDir_;
    QString filter_;
    QString title_;
    QString fileName_;
};

// What a shown open dialog asks for (tests read it).
struct OpenDialogRequest {
    QString title;
    QString initialFolder;    // the folder the dialog starts in
    QStringList nameFilters;  // as the dialog offers them
};

// Tests: open dialogs go to `responder` instead of the screen; it returns the chosen path, or the
// empty text to cancel. An empty function restores the real dialog.
using OpenDialogResponder = std::function<QString(const OpenDialogRequest&)>;
void setOpenDialogResponder(OpenDialogResponder responder);

}  // namespace comctl
