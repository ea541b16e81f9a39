// The folder chooser: a drive without a medium says so and leaves both lists alone, OK moves the
// MP3 window's list (loaded hidden if need be) and unloads the chooser, Cancel only hides it.
#include "Form1.h"
#include "Module1.h"
#include "Mp3.h"
#include "Tafm.h"
#include "fake_machine.h"
#include "mp3_window_fixture.h"
#include "window_links.h"

#include <QDir>

namespace {

// The chooser with the program's own links between the windows.
class Form1Test : public Mp3WindowTest {
protected:
    void SetUp() override {
        Mp3WindowTest::SetUp();
        app::installWindowLinks();
    }

    // Picks the drive whose entry text is `text`, as the user does in the drive list.
    static void pickDrive(Form1& chooser, const QString& text) {
        for (int i = 0; i < chooser.Drive1.ListCount(); ++i)
            if (chooser.Drive1.List(i) == text) return chooser.Drive1.setListIndex(i);
        FAIL() << "no drive " << text.toStdString();
    }
};

// An empty CD drive: the box, and both lists stay (the drive list on the drive just picked).
TEST_F(Form1Test, ADriveThatIsNotReadySaysSoAndLeavesBothLists) {
    FakeMachine machine;
    machine.addDisk("sr0", "11:0", true);
    machine.use();
    Form1& chooser = forms::the<Form1>();
    const QString folder = chooser.Dir1.Path();

    pickDrive(chooser, "sr0 [CD]");

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, "Device Not Ready!");
    EXPECT_EQ(boxes.calls()[0].flags, forms::MsgBoxCritical);
    EXPECT_EQ(boxes.calls()[0].caption, "Oops");
    EXPECT_EQ(chooser.Drive1.Drive(), "sr0 [CD]");
    EXPECT_EQ(chooser.Dir1.Path(), folder);
    EXPECT_EQ(end.count(), 0);
}

// Loading the chooser reads the Tamil window's icon, which loads that window hidden.
TEST_F(Form1Test, LoadWearsTheTamilWindowsIcon) {
    ASSERT_FALSE(forms::isLoaded<Tafm>());
    Form1& chooser = forms::the<Form1>();
    EXPECT_TRUE(forms::isLoaded<Tafm>());
    EXPECT_FALSE(forms::the<Tafm>().Visible());
    EXPECT_EQ(chooser.Icon().image(), forms::the<Tafm>().Icon().image());

    // Whatever icon that window wears: a picture of our own through the recorded link.
    forms::destroyAllWindows();
    testing_support::NavigationRecorder links;
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    links.forward.tamilWindowIcon = [&] { return forms::Picture(red); };
    EXPECT_EQ(forms::the<Form1>().Icon().image().convertToFormat(QImage::Format_ARGB32), red);
    EXPECT_EQ(links.calls, QStringList{"tamilWindowIcon"});
}

// The MP3 window is loaded hidden by the move, and a song it plays goes on.
TEST_F(Form1Test, OkMovesTheHiddenMp3WindowsListWhileASongPlaysAndUnloadsTheChooser) {
    song("one.mp3");
    song("two.mp3");
    QDir(path("")).mkdir("elsewhere");
    const QString playing = song("elsewhere/playing.mp3", 20);

    Form1& chooser = forms::the<Form1>();
    chooser.Show();
    chooser.Dir1.setPath(path(""));
    ASSERT_FALSE(forms::isLoaded<Mp3>());
    chooser.cmdOk.setValue(true);

    ASSERT_TRUE(forms::isLoaded<Mp3>());
    Mp3& mp3 = forms::the<Mp3>();
    EXPECT_FALSE(mp3.Visible());
    EXPECT_EQ(mp3.file.Path(), QDir(path("")).absolutePath());
    EXPECT_EQ(mp3.file.ListCount(), 2);
    EXPECT_FALSE(forms::isLoaded<Form1>());

    mp3.player.setFileName(playing);
    ASSERT_TRUE(waitFor([&] { return mp3.player.PlayState() == media::mpPlaying; }));
    Form1& again = forms::the<Form1>();
    // Loaded afresh, its lists start at the process's current folder.
    EXPECT_EQ(again.Dir1.Path(), QDir::currentPath());
    again.Dir1.setPath(path("elsewhere"));
    again.cmdOk.setValue(true);

    EXPECT_EQ(mp3.file.Path(), QDir(path("elsewhere")).absolutePath());
    EXPECT_EQ(mp3.file.ListCount(), 1);
    EXPECT_EQ(mp3.player.PlayState(), media::mpPlaying);
    EXPECT_EQ(mp3.player.FileName(), playing);
    EXPECT_FALSE(mp3.Visible());
}

// A folder deleted after it was opened in the chooser: the list stays, the chooser goes.
TEST_F(Form1Test, OkOnAFolderThatNoLongerExistsLeavesTheListAndUnloads) {
    song("one.mp3");
    Mp3& mp3 = forms::the<Mp3>();
    mp3.file.setPath(path(""));
    const size_t shown = boxes.calls().size();
    QDir(path("")).mkdir("gone");
    Form1& chooser = forms::the<Form1>();
    chooser.Dir1.setPath(path("gone"));
    QDir(path("")).rmdir("gone");

    chooser.cmdOk.setValue(true);

    EXPECT_EQ(mp3.file.Path(), QDir(path("")).absolutePath());
    EXPECT_EQ(mp3.file.ListCount(), 1);
    EXPECT_FALSE(forms::isLoaded<Form1>());
    EXPECT_EQ(boxes.calls().size(), shown);
    EXPECT_EQ(end.count(), 0);
}

// The MP3 window's folder button shows the chooser; after Cancel it shows it again as it was.
TEST_F(Form1Test, CancelHidesAndTheFolderButtonFindsTheSameFolder) {
    QDir(path("")).mkdir("kept");
    Mp3& mp3 = forms::the<Mp3>();
    mp3.flder.setValue(true);
    ASSERT_TRUE(forms::isLoaded<Form1>());
    Form1& chooser = forms::the<Form1>();
    EXPECT_TRUE(chooser.Visible());
    chooser.Dir1.setPath(path("kept"));

    chooser.cmdCancel.setValue(true);
    EXPECT_FALSE(chooser.Visible());
    ASSERT_TRUE(forms::isLoaded<Form1>());

    mp3.flder.setValue(true);
    EXPECT_EQ(&forms::the<Form1>(), &chooser);
    EXPECT_TRUE(chooser.Visible());
    EXPECT_EQ(chooser.Dir1.Path(), QDir(path("kept")).absolutePath());
}

TEST(FileNameFromPath, FromTheLastSeparatorOnOrTheWholeText) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/me/Music/a.mp3", "/a.mp3"}, {"/a.mp3", "/a.mp3"}, {"/", "/"}, {"/music/", "/"},
        {"music/a b.mp3", "/a b.mp3"},      {"a.mp3", "a.mp3"},   {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Module1::FileNameFromPath(c.path), c.name) << c.path;
}

}  // namespace
