// The drives of a machine described in a folder: the system root, mounted removable and optical
// media, empty drives that are not ready, and the CD drive that the MP3 window's toggle lists.
#include "comctl/drives.h"
#include "comctl/folder_path.h"
#include "comctl_fixture.h"
#include "fake_machine.h"

namespace {

// vda: a fixed disk holding "/" and a data partition; sdb: a USB stick; sdc: an empty card
// reader; sr0: an empty CD drive; sr1: a CD drive with a disc.
void describeDesktop(FakeMachine& machine) {
    machine.addDisk("vda", "253:0", false);
    machine.addPartition("vda", "vda1", "253:1");
    machine.addPartition("vda", "vda2", "253:2");
    machine.addDisk("sdb", "8:16", true);
    machine.addPartition("sdb", "sdb1", "8:17");
    machine.addDisk("sdc", "8:32", true);
    machine.addDisk("sr0", "11:0", true);
    machine.addDisk("sr1", "11:1", true);
    machine.mount("253:2", machine.folder("data"));
    machine.mount("8:17", machine.folder("media/STICK ONE"));
    machine.mount("8:17", machine.folder("media/again"));  // the same stick twice
    machine.mount("11:1", machine.folder("media/cdrom"));
    machine.use();
}

TEST_F(ComctlTest, TheDrivesAreTheRootMountedMediaAndEmptyRemovableDevices) {
    FakeMachine machine;
    describeDesktop(machine);
    const std::vector<comctl::DriveEntry> drives = comctl::listDrives();
    using comctl::DriveKind;
    const std::vector<comctl::DriveEntry> expected{
        {"/ [system]", "/", DriveKind::System, true},
        {machine.root() + "/media/STICK ONE [removable]", machine.root() + "/media/STICK ONE", DriveKind::Removable,
         true},
        {machine.root() + "/media/cdrom [CD]", machine.root() + "/media/cdrom", DriveKind::Optical, true},
        {"sdc [removable]", "", DriveKind::Removable, false},
        {"sr0 [CD]", "", DriveKind::Optical, false},
    };
    EXPECT_EQ(drives, expected);

    // The CD drive is the first mounted medium.
    EXPECT_EQ(comctl::cdDriveRoot(), machine.root() + "/media/STICK ONE");
    // A path belongs to the deepest drive that holds it.
    EXPECT_EQ(comctl::driveOfPath(drives, machine.root() + "/media/cdrom/track")->text,
              machine.root() + "/media/cdrom [CD]");
    EXPECT_EQ(comctl::driveOfPath(drives, machine.root() + "/data")->text, "/ [system]");
}

TEST_F(ComctlTest, ADriveTextLeadsToThatDrivesFolderOrToError68) {
    FakeMachine machine;
    describeDesktop(machine);
    const QString cdrom = machine.root() + "/media/cdrom";
    const QString here = QDir::currentPath();
    EXPECT_EQ(comctl::resolveFolder(cdrom + " [CD]", "/"), cdrom);
    EXPECT_EQ(comctl::resolveFolder("/ [system]", "/"), here);  // the current folder lies on "/"
    EXPECT_EQ(comctl::resolveFolder(machine.folder("data"), "/"), machine.root() + "/data");

    const struct {
        const char* value;
        int error;
    } cases[] = {
        {"sr0 [CD]", rt::ErrDeviceUnavailable},         // empty CD drive
        {"sdc [removable]", rt::ErrDeviceUnavailable},  // empty card reader
        {"sdz [removable]", rt::ErrDeviceUnavailable},  // a drive that went away
        {"/no/such/folder", rt::ErrPathNotFound},      {"", rt::ErrPathNotFound},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf([&] { comctl::resolveFolder(c.value, "/"); }), c.error) << c.value;
}

TEST_F(ComctlTest, WithoutAMountedMediumThereIsNoCdDrive) {
    FakeMachine machine;
    machine.addDisk("sr0", "11:0", true);
    machine.use();
    EXPECT_EQ(comctl::listDrives().size(), 2u);
    EXPECT_EQ(errorOf([] { comctl::cdDriveRoot(); }), rt::ErrDeviceUnavailable);

    // No readable mount table or device folder at all: the system drive alone.
    comctl::setDriveSources({machine.root() + "/missing", machine.root() + "/missing"});
    EXPECT_EQ(comctl::listDrives().size(), 1u);
}

}  // namespace
