#pragma once
// DriveListBox: the forms run time's drive list, a drop-down of the machine's drives (see
// drives.h for what a drive is here and how it is shown). It starts at the drive that holds the
// process's current folder and reads the drives afresh each time the user opens it.
//
//   comctl::DriveListBox Drive1{this, {.left = 105, .top = 0, .width = 1905, .height = 315}};
//   Drive1.Change = [this] { Drive1_Change(); };
//   ... Dir1.setPath(Drive1.Drive());   // a drive that is not ready raises 68 there
//
// Change follows every change of the selected drive, by the user or by code. Picking a drive
// that is not ready selects it all the same; error 68 comes from whatever then tries to use it.
#include "comctl/drives.h"
#include "forms/events.h"
#include "forms/windowed_control.h"

#include <vector>

namespace comctl {

class DriveCombo;

class DriveListBox : public forms::WindowedControl {
public:
    DriveListBox(forms::Container* container, const forms::Rect& place);

    forms::Event Change;

    // The selected drive's entry text.
    QString Drive() const;
    // Selects the drive named by an entry text or holding a path; error 68 (device unavailable)
    // when no drive answers to it.
    void setDrive(const QString& value);

    int ListCount() const { return static_cast<int>(drives_.size()); }
    QString List(int index) const;  // error 381 outside the list
    int ListIndex() const { return selected_; }
    void setListIndex(int index);  // error 380 outside 0 .. ListCount - 1
    // Reads the drives again, keeping the selected one if it is still there (else the drive of
    // the current folder, without Change).
    void Refresh();

private:
    friend class DriveCombo;
    void fill(const std::vector<DriveEntry>& drives, int selected);
    // Selects the entry; Change when its text differs from `before`.
    void select(int index, const QString& before, bool byUser);

    DriveCombo* combo_;
    std::vector<DriveEntry> drives_;
    int selected_ = 0;
};

}  // namespace comctl
