#pragma once
// DirListBox: the forms run time's folder list. It shows the current folder's path as a column of
// open folders from the root down, and beneath it the current folder's subfolders (hidden ones
// left out), in name order. Double-clicking a folder (or Enter on it) opens it.
//
//   comctl::DirListBox Dir1{this, {.left = 90, .top = 360, .width = 1920, .height = 1890}};
//   Dir1.setPath(Drive1.Drive());       // a drive's entry text or a folder
//   QString chosen = Dir1.Path();
//
// It starts at the process's current folder. Change follows every change of Path, by the user
// or by code. A folder that cannot be opened any more when the user double-clicks it (deleted
// meanwhile) leaves the list where it was, re-read.
#include "forms/events.h"
#include "forms/windowed_control.h"

#include <QStringList>

class QTreeWidget;

namespace comctl {

class DirListBox : public forms::WindowedControl {
public:
    DirListBox(forms::Container* container, const forms::Rect& place);

    forms::Event Change;

    // The current folder: absolute, no trailing "/" except on the root.
    const QString& Path() const { return path_; }
    // A folder (absolute, or relative to Path) or a drive's entry text (that drive's current
    // folder). Errors: 76 (path not found) for no such folder, 68 (device unavailable) for a
    // drive that is not ready; the list stays where it was.
    void setPath(const QString& value);

    // The subfolders of the current folder, as full paths.
    int ListCount() const { return static_cast<int>(subfolders_.size()); }
    QString List(int index) const;  // error 381 outside 0 .. ListCount - 1
    // The highlighted subfolder, or -1 when the current folder or one above it is highlighted.
    int ListIndex() const;
    // Reads the current folder's subfolders again.
    void Refresh();

private:
    void rebuild();
    void open(const QString& folder);

    QTreeWidget* tree_;
    QString path_;
    QStringList subfolders_;
};

}  // namespace comctl
