/*
 * Implements the drive list as a combo box filled from listDrives. drives_ and selected_ mirror
 * the combo's entries and current row. fill replaces both, with the combo's signals blocked, and
 * select moves the row and decides whether Change follows. The drop-down reads the drives again
 * before it opens; the drive shown stays selected while it is still listed.
 */
#include "comctl/drive_listbox.h"

#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QStyle>

namespace comctl {
namespace {

QIcon driveIcon(DriveKind kind) {
    const QStyle* style = QApplication::style();
    switch (kind) {
    case DriveKind::Optical: return style->standardIcon(QStyle::SP_DriveCDIcon);
    case DriveKind::Removable: return style->standardIcon(QStyle::SP_DriveFDIcon);
    // System drives, like any kind not handled above, get the hard-disk icon.
    case DriveKind::System: break;
    }
    return style->standardIcon(QStyle::SP_DriveHDIcon);
}

int indexOfText(const std::vector<DriveEntry>& drives, const QString& text) {
    for (size_t i = 0; i < drives.size(); ++i)
        if (drives[i].text == text) return static_cast<int>(i);
    return -1;
}

int indexOfCurrentFolder(const std::vector<DriveEntry>& drives) {
    const auto drive = driveOfPath(drives, QDir::currentPath());
    // When the current folder lies on no listed drive, the first entry is chosen; max turns a
    // missing text match (-1) into 0 as well.
    return drive ? std::max(0, indexOfText(drives, drive->text)) : 0;
}

}  // namespace

// The drop-down reads the drives again as it opens, so a medium put in meanwhile shows.
class DriveCombo : public QComboBox {
public:
    explicit DriveCombo(DriveListBox* owner) : owner_(owner) {}
    void showPopup() override {
        owner_->Refresh();
        QComboBox::showPopup();
    }

private:
    DriveListBox* owner_;
};

DriveListBox::DriveListBox(forms::Container* container, const forms::Rect& place)
    : WindowedControl(container, place), combo_(new DriveCombo(this)) {
    setBackColor(rt::WindowBackground);
    setForeColor(rt::WindowText);
    combo_->setEditable(false);
    QObject::connect(combo_, qOverload<int>(&QComboBox::activated),
                     [this](int index) { select(index, Drive(), true); });
    const std::vector<DriveEntry> drives = listDrives();
    fill(drives, indexOfCurrentFolder(drives));
    attachWidget(combo_);
}

// Empty when no drive is listed; otherwise selected_ points into drives_.
QString DriveListBox::Drive() const { return drives_.empty() ? QString() : drives_[selected_].text; }

void DriveListBox::setDrive(const QString& value) {
    const std::vector<DriveEntry> drives = listDrives();
    std::optional<DriveEntry> drive = driveByText(drives, value);
    // Text that names no entry but starts with "/" is read as a folder and mapped to the drive
    // holding it; anything else raises device unavailable before the list is touched.
    if (!drive && value.startsWith(QLatin1Char('/'))) drive = driveOfPath(drives, QDir::cleanPath(value));
    if (!drive) rt::raise(rt::ErrDeviceUnavailable);
    const QString before = Drive();
    // Refilled first while keeping the old drive's row, so select compares against the drive shown
    // before and raises Change only on a real switch.
    fill(drives, indexOfText(drives, before));
    select(indexOfText(drives_, drive->text), before, false);
}

QString DriveListBox::List(int index) const {
    if (index < 0 || index >= ListCount()) rt::raise(rt::ErrInvalidArrayIndex);
    return drives_[index].text;
}

void DriveListBox::setListIndex(int index) {
    // Unlike List, a bad index here is an invalid property value rather than an array-index error.
    if (index < 0 || index >= ListCount()) rt::raise(rt::ErrInvalidPropertyValue);
    select(index, Drive(), false);
}

void DriveListBox::Refresh() {
    const std::vector<DriveEntry> drives = listDrives();
    const int kept = indexOfText(drives, Drive());
    fill(drives, kept >= 0 ? kept : indexOfCurrentFolder(drives));
}

void DriveListBox::fill(const std::vector<DriveEntry>& drives, int selected) {
    drives_ = drives;
    selected_ = std::max(0, selected);
    // Blocked so that clearing and refilling the combo emit none of its signals.
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    for (const DriveEntry& drive : drives_) combo_->addItem(driveIcon(drive.kind), drive.text);
    combo_->setCurrentIndex(selected_);
}

void DriveListBox::select(int index, const QString& before, bool byUser) {
    // An index of -1, from a drive missing in the list, leaves the selection and the combo as they
    // were.
    if (index < 0 || index >= ListCount()) return;
    selected_ = index;
    {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }
    // Change follows only a change of drive text. The user's picks go through dispatchHandler and
    // changes made by code through raiseHandler.
    if (Drive() == before) return;
    if (byUser)
        forms::dispatchHandler(form(), Change);
    else
        forms::raiseHandler(form(), Change);
}

}  // namespace comctl
