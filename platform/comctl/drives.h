#pragma once
// The machine's drives as the drive list shows them. There are no drive letters here:
//  - the system drive is the root folder, shown as "/ [system]";
//  - every mounted removable or optical medium is a drive rooted at its mount point, shown as
//    "<mount point> [removable]" or "<mount point> [CD]", in the order they were mounted;
//  - a removable or optical device with nothing mounted (an empty CD drive or card reader) is a
//    drive that is not ready, shown by its device name ("sr0 [CD]", "sdc [removable]").
// The first mounted removable or optical medium stands for the CD drive.
#include <QString>
#include <optional>
#include <vector>

namespace comctl {

enum class DriveKind { System, Removable, Optical };

struct DriveEntry {
    QString text;  // as the drive list shows it
    QString root;  // the mount point; empty when not ready
    DriveKind kind = DriveKind::System;
    bool ready = false;
    bool operator==(const DriveEntry&) const = default;
};

// Read afresh from the mount table and the kernel's block devices on every call.
std::vector<DriveEntry> listDrives();

// The drive whose entry text is `text` exactly.
std::optional<DriveEntry> driveByText(const std::vector<DriveEntry>& drives, const QString& text);
// The ready drive that holds the absolute path (the deepest mount point containing it).
std::optional<DriveEntry> driveOfPath(const std::vector<DriveEntry>& drives, const QString& path);
// Whether a text has the form of a drive entry ("something [kind]").
bool looksLikeDriveText(const QString& text);

// The folder a list moves to for a drive: the process's current folder when it lies on that
// drive, else the drive's root. Error 68 (device unavailable) for a drive that is not ready.
QString currentFolderOf(const std::vector<DriveEntry>& drives, const DriveEntry& drive);

// The root of the CD drive (the first mounted removable or optical medium); error 68 when no
// such medium is mounted.
QString cdDriveRoot();

}  // namespace comctl
