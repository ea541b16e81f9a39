#pragma once
// A medium mounted for real in the test process's own mount namespace (a tmpfs standing for a
// CD), found by the drive scan in the process's real mount table (/proc/self/mountinfo). The
// kernel knows a tmpfs as no disk at all, so the disk behind it is described to the scan as a
// CD drive (the scan's block-device folder); the mount table is the machine's own.
#include "fake_machine.h"

#include <QString>

namespace mp3test {

// Empty when the process has a mount namespace of its own; otherwise why it has none.
const QString& privateMountsProblem();
void setPrivateMountsProblem(const QString& reason);

class MountedMedium {
public:
    // Mounts a tmpfs on `mountPoint` (made) and describes its device as the CD drive sr0.
    explicit MountedMedium(const QString& mountPoint);
    ~MountedMedium();  // unmounts
    MountedMedium(const MountedMedium&) = delete;
    MountedMedium& operator=(const MountedMedium&) = delete;

    bool ready() const { return whyNot_.isEmpty(); }
    const QString& whyNot() const { return whyNot_; }
    const QString& root() const { return mountPoint_; }

private:
    QString mountPoint_;
    FakeMachine devices_;
    bool mounted_ = false;
    QString whyNot_;
};

}  // namespace mp3test
