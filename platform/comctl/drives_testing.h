#pragma once
// Tests: where the drive scan reads the mount table and the kernel's block devices, so that a
// test can describe a machine with a CD drive, a card reader or a USB stick in a folder of its
// own. Empty texts restore the machine's own (/proc/self/mountinfo and /sys).
#include <QString>

namespace comctl {

struct DriveSources {
    QString mountInfo;  // a file in the format of /proc/self/mountinfo
    QString sysfs;      // a folder laid out as /sys (dev/block/<major:minor>, block/<name>)
};

void setDriveSources(const DriveSources& sources);

}  // namespace comctl
