#pragma once
// FileListBox: the forms run time's file list: the names (without folder) of the files in one
// folder that match a pattern, in name order, hidden files left out.
//
//   comctl::FileListBox file{this, {.left = 12840, .top = 0, .width = 3015, .height = 7695}};
//   file.setPattern("*.mp3");
//   file.Click = [this] { file_Click(); };
//   file.setFileName("/home/me/Music/song.mp3");   // moves the list to /home/me/Music
//   QString song = joinPath(file.Path(), file.FileName());
//
// Pattern: one or more patterns separated by ";" ("*.mp3;*.wav"), matched without regard to
// case; "*.*" (the default) and the empty text match every file.
//
// FileName, when set:
//  - a folder (absolute, or relative to Path; "/" too) moves the list there;
//  - a drive's entry text moves the list to that drive's current folder;
//  - a path with a folder part moves the list to that folder; a last part with "*" or "?"
//    becomes the Pattern (unless a file of that name exists), a plain name selects that file
//    when it is listed (without Click);
//  - a name without a folder selects that file when it is listed, or becomes the Pattern when it
//    holds "*" or "?";
//  - the empty text clears the selection.
// Read, it gives the selected file's name, or the empty text when none is selected.
//
// Every change of Path or Pattern reads the folder again and leaves no file selected. Click
// follows each change of the selection that the user makes, a press on the entry already
// selected, and every ListIndex set by code. A pattern part that is no valid wildcard (an
// unclosed "[") matches nothing.
// Errors: 76 (path not found) for a Path or a FileName folder that is no folder, 68 (device
// unavailable) for a drive that is not ready (Path or FileName given as a drive's entry text);
// 380 for a ListIndex outside -1 .. ListCount - 1; 381 for List(i) outside the list.
#include "forms/events.h"
#include "forms/windowed_control.h"

#include <QStringList>

class QListWidget;

namespace comctl {

class FileListBox : public forms::WindowedControl {
public:
    FileListBox(forms::Container* container, const forms::Rect& place);

    forms::Event Click;

    const QString& Path() const { return path_; }
    void setPath(const QString& value);
    const QString& Pattern() const { return pattern_; }
    void setPattern(const QString& value);
    QString FileName() const;
    void setFileName(const QString& value);

    int ListCount() const { return static_cast<int>(names_.size()); }
    QString List(int index) const;
    int ListIndex() const { return selected_; }
    void setListIndex(int index);
    // Reads the folder again, keeping the selected file if it is still there.
    void Refresh();

private:
    void reread(const QString& keepSelected);
    void showSelection();
    void userSelected();
    void raiseUserClick();

    QListWidget* list_;
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QStringList names_;
    int selected_ = -1;
};

}  // namespace comctl
