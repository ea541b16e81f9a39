// The MP3 window's file list and the four buttons that choose what it shows.
#include "Form1.h"
#include "Mp3.h"
#include "comctl/drives.h"
#include "comctl/folder_listing.h"
#include "runtime/errors.h"
#include "runtime/program.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder itself when it is still there, else the nearest folder above it that is. Asked by
// the name's real bytes: a folder named in Latin-1 is still there.
QString nearestExistingFolder(const QString& folder) {
    QString candidate = QDir::cleanPath(folder);
    while (!comctl::isFolderPath(candidate) && candidate != QLatin1String("/")) {
        const QString parent = QFileInfo(candidate).path();
        if (parent == candidate) break;
        candidate = parent;
    }
    return candidate;
}

}  // namespace

// Starts the selected entry from its beginning and shows it.
void Mp3::file_Click() {
    pstate.Stop();
    if (file.ListIndex() == -1) return;
    player.Stop();
    // The folder and the name joined as they are: the root gives "//name", which opens all the same.
    player.setFileName(file.Path() + "/" + file.FileName());
    player.Play();
    scr1.setEnabled(false);
    scr2.setEnabled(false);
    fName.setLeft(10320);
    clk_Click();
}

// Add Files: the chosen song plays at once and the list moves to its folder; the tag panel, the
// title and the caption stay with the song shown before.
void Mp3::files_Click() {
    CMN.setInitDir(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
    CMN.setFilter("MP3 Files |*.mp3*");
    CMN.setDialogTitle("Add Song");
    CMN.ShowOpen();
    file.Refresh();
    if (CMN.FileName().isEmpty()) return;
    file.Refresh();
    player.setFileName(CMN.FileName());
    file.setFileName(CMN.FileName());
    file.Refresh();
}

void Mp3::flder_Click() { forms::the<Form1>().Show(); }

// The CD toggle: the list shows the CD drive ("Normal" on the button) or the folder it showed
// before ("CD"); each way stops the song and leaves the player without a file. Without a medium
// the list and the button stay as they are, and a folder gone meanwhile gives way to the nearest
// one above it.
void Mp3::Command3_Click() {
    if (Command3.Caption() != QLatin1String("Normal")) {
        const QString before = file.Path();
        player.Stop();
        player.setFileName("");
        try {
            file.setPath(comctl::cdDriveRoot());
        } catch (const rt::RuntimeError& e) {
            if (e.number() != rt::ErrDeviceUnavailable) throw;
            forms::MsgBox("Device Not Ready!", forms::MsgBoxCritical, "Oops");
            return;
        }
        FolderBeforeCd = before;
        file.Refresh();
        Command3.setCaption("Normal");
    } else {
        player.Stop();
        player.setFileName("");
        file.setPath(nearestExistingFolder(FolderBeforeCd));
        file.Refresh();
        Command3.setCaption("CD");
    }
}

// Clear List: the list moves to the system drive's root; the song plays on.
void Mp3::Command4_Click() {
    file.setFileName("/");
    file.Refresh();
}
