// A medium mounted for real (a tmpfs standing for a CD, in the process's own mount namespace),
// found in the real mount table: the folder chooser lists it ready by its mount point and moves
// there, and the MP3 window's CD toggle lists its songs and comes back.
#include "mounted_medium.h"
#include "Form1.h"
#include "Mp3.h"
#include "comctl/drives.h"
#include "mp3_window_fixture.h"
#include "window_links.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

// Each case mounts a fresh medium under its temporary folder and encodes two tracks onto it. Cases
// are skipped, not failed, when the process could not get a mount namespace of its own.
class MountedMediumTest : public Mp3WindowTest {
protected:
    void SetUp() override {
        Mp3WindowTest::SetUp();
        if (!mp3test::privateMountsProblem().isEmpty())
            GTEST_SKIP() << "this process may not have a mount namespace of its own (as `unshare -m` would make), so "
                            "no medium can be mounted for the test: "
                         << mp3test::privateMountsProblem().toStdString();
        app::installWindowLinks();
        medium = std::make_unique<mp3test::MountedMedium>(path("media/cdrom"));
        ASSERT_TRUE(medium->ready()) << medium->whyNot().toStdString();
        // Two tracks give the file-list counts of 2 that the cases below expect.
        ASSERT_TRUE(mp3test::encodeTone(medium->root() + "/track01.mp3", 2));
        ASSERT_TRUE(mp3test::encodeTone(medium->root() + "/track02.mp3", 2));
    }
    void TearDown() override {
        // Windows are destroyed before the medium is unmounted, so none of them is still listing
        // or playing from it.
        forms::destroyAllWindows();
        medium.reset();  // unmounted before the case's folder goes
        Mp3WindowTest::TearDown();
    }

    // The drive list names a mounted medium by its mount point followed by " [CD]".
    QString mediumEntry() const { return medium->root() + " [CD]"; }

    std::unique_ptr<mp3test::MountedMedium> medium;
};

TEST_F(MountedMediumTest, TheMountTableItselfNamesTheMediumAsAReadyDrive) {
    QFile table("/proc/self/mountinfo");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    ASSERT_TRUE(table.readAll().contains(QFile::encodeName(medium->root()))) << "the medium is in the real table";

    // The scan combines the fake sr0 disk with the real mount table. Finding the entry ready,
    // optical and rooted at the mount point shows the two were matched by device number.
    const std::vector<comctl::DriveEntry> drives = comctl::listDrives();
    const auto entry = comctl::driveByText(drives, mediumEntry());
    ASSERT_TRUE(entry.has_value());
    EXPECT_TRUE(entry->ready);
    EXPECT_EQ(entry->root, medium->root());
    EXPECT_EQ(entry->kind, comctl::DriveKind::Optical);
    EXPECT_EQ(comctl::cdDriveRoot(), medium->root());
}

TEST_F(MountedMediumTest, TheChooserListsTheMediumReadyAndPickingItMovesTheFolderListThere) {
    // One subfolder makes the folder list show exactly one entry. The two tracks appear only in
    // the MP3 window's file list after OK.
    QDir(medium->root()).mkdir("Album");
    Form1& chooser = forms::the<Form1>();
    chooser.Show();

    int entry = -1;
    for (int i = 0; i < chooser.Drive1.ListCount(); ++i)
        if (chooser.Drive1.List(i) == mediumEntry()) entry = i;
    ASSERT_GE(entry, 0) << "the drive list shows the medium by its mount point";
    chooser.Drive1.setListIndex(entry);

    EXPECT_TRUE(boxes.calls().empty()) << "a mounted medium is ready";
    EXPECT_EQ(chooser.Dir1.Path(), medium->root());
    EXPECT_EQ(chooser.Dir1.ListCount(), 1) << "its folder Album";

    chooser.cmdOk.setValue(true);
    Mp3& mp3 = forms::the<Mp3>();
    EXPECT_EQ(mp3.file.Path(), medium->root());
    EXPECT_EQ(mp3.file.ListCount(), 2);
}

TEST_F(MountedMediumTest, TheCdToggleListsTheMediumAndTheSecondClickReturns) {
    Mp3& w = forms::the<Mp3>();
    w.file.setPath(path(""));
    const QString before = w.file.Path();

    // Command3 is the CD toggle: its caption reads "Normal" while the medium is listed and "CD"
    // otherwise.
    w.Command3.setValue(true);
    EXPECT_TRUE(boxes.calls().empty()) << "no \"Device Not Ready!\" with a medium mounted";
    EXPECT_EQ(w.Command3.Caption(), "Normal");
    EXPECT_EQ(w.file.Path(), medium->root());
    ASSERT_EQ(w.file.ListCount(), 2);
    EXPECT_EQ(w.file.List(0), "track01.mp3");

    // A song from the medium plays.
    w.file.setListIndex(1);
    EXPECT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpPlaying; }));
    EXPECT_EQ(w.player.FileName(), medium->root() + "/track02.mp3");

    w.Command3.setValue(true);
    EXPECT_EQ(w.Command3.Caption(), "CD");
    EXPECT_EQ(w.file.Path(), before);
    // Going back closes the player, so a song from the medium stops once the list leaves it.
    EXPECT_EQ(w.player.PlayState(), media::mpClosed);
    EXPECT_TRUE(boxes.calls().empty());
}

}  // namespace
