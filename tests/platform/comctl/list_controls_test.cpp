// The drive, folder and file lists on real folders, driven by code and by the user's mouse and
// keys: the MP3 window's file list and the folder chooser's drive and folder lists.
#include "comctl/dir_listbox.h"
#include "comctl/drive_listbox.h"
#include "comctl/file_listbox.h"
#include "comctl/folder_path.h"
#include "comctl_fixture.h"
#include "fake_machine.h"
#include "runtime/file_names.h"
#include "temporary_folder.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A music folder: songs in mixed case, other files, a hidden song and two subfolders.
struct MusicFolder {
    QTemporaryDir dir;
    MusicFolder() {
        for (const char* name : {"b-side.mp3", "Anthem.MP3", "cover.jpg", "notes", ".hidden.mp3", "c.mp3.part"})
            touch(dir.filePath(name));
        QDir(dir.path()).mkpath("Tamil/Old");
        QDir(dir.path()).mkpath("kannada");
        QDir(dir.path()).mkpath(".cache");
        touch(dir.filePath("Tamil/song.mp3"));
    }
    QString path() const { return dir.path(); }
    QString at(const QString& relative) const { return dir.filePath(relative); }
};

class Lists : public forms::Form {
public:
    comctl::DriveListBox Drive1{this, {.left = 105, .top = 0, .width = 1905, .height = 315}};
    comctl::DirListBox Dir1{this, {.left = 90, .top = 360, .width = 1920, .height = 1890}};
    comctl::FileListBox file{this, {.left = 2200, .top = 0, .width = 3015, .height = 2600}};
    std::vector<std::string> events;
    Lists() {
        setClientSize(5400, 2700);
        file.setPattern("*.mp3");
        Drive1.Change = [this] { events.push_back("Drive1 Change " + Drive1.Drive().toStdString()); };
        Dir1.Change = [this] { events.push_back("Dir1 Change"); };
        file.Click = [this] { events.push_back("file Click " + file.FileName().toStdString()); };
        setBackColor(0x404040);
        for (forms::Control* list : std::initializer_list<forms::Control*>{&Dir1, &file, &Drive1}) {
            list->setBackColor(0x404040);
            list->setForeColor(0xFFFFFF);
        }
    }
};

QStringList entries(const comctl::FileListBox& list) {
    QStringList names;
    for (int i = 0; i < list.ListCount(); ++i) names << list.List(i);
    return names;
}

TEST_F(ComctlTest, TheFileListShowsTheMatchingFilesOfItsFolder) {
    MusicFolder music;
    auto& window = forms::the<Lists>();
    EXPECT_EQ(window.file.Path(), QDir::currentPath());  // where it starts
    window.file.setPath(music.path());
    EXPECT_EQ(entries(window.file), (QStringList{"Anthem.MP3", "b-side.mp3"}));
    EXPECT_EQ(window.file.ListIndex(), -1);
    EXPECT_EQ(window.file.FileName(), "");

    const struct {
        const char* pattern;
        QStringList shown;
    } patterns[] = {
        {"*.mp3*", {"Anthem.MP3", "b-side.mp3", "c.mp3.part"}},
        {"*.jpg;*.MP3", {"Anthem.MP3", "b-side.mp3", "cover.jpg"}},
        {"*.*", {"Anthem.MP3", "b-side.mp3", "c.mp3.part", "cover.jpg", "notes"}},
        {"", {"Anthem.MP3", "b-side.mp3", "c.mp3.part", "cover.jpg", "notes"}},
        {"*.wav", {}},
    };
    for (const auto& p : patterns) {
        window.file.setPattern(p.pattern);
        EXPECT_EQ(entries(window.file), p.shown) << p.pattern;
    }

    // A folder that is not there: error 76, the list stays.
    window.file.setPattern("*.mp3");
    EXPECT_EQ(errorOf([&] { window.file.setPath(music.at("gone")); }), rt::ErrPathNotFound);
    EXPECT_EQ(errorOf([&] { window.file.setPath(music.at("cover.jpg")); }), rt::ErrPathNotFound);
    EXPECT_EQ(window.file.Path(), music.path());
    EXPECT_EQ(window.file.ListCount(), 2);
    EXPECT_EQ(errorOf([&] { window.file.List(2); }), 381);
    EXPECT_EQ(errorOf([&] { window.file.setListIndex(2); }), rt::ErrInvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { window.file.setListIndex(-2); }), rt::ErrInvalidPropertyValue);
    EXPECT_TRUE(window.events.empty());
}

TEST_F(ComctlTest, SettingTheFileNameMovesTheListToThatFilesFolder) {
    MusicFolder music;
    auto& window = forms::the<Lists>();
    window.file.setPath(music.path());
    const struct {
        QString value;
        QString path;
        QString pattern;
        QString selected;
    } cases[] = {
        {music.at("Tamil/song.mp3"), music.at("Tamil"), "*.mp3", "song.mp3"},  // the Add Files road
        {music.path(), music.path(), "*.mp3", ""},                             // a folder (the chooser's OK)
        {"Anthem.MP3", music.path(), "*.mp3", "Anthem.MP3"},                   // a listed name
        {"nothing.mp3", music.path(), "*.mp3", ""},                            // not listed: no selection
        {music.at("Tamil/*.txt"), music.at("Tamil"), "*.txt", ""},             // a pattern
        {"/", "/", "*.txt", ""},                                               // the Clear List road
        {music.path() + "/", music.path(), "*.txt", ""},
    };
    for (const auto& c : cases) {
        window.file.setFileName(c.value);
        EXPECT_EQ(window.file.Path(), c.path) << c.value.toStdString();
        EXPECT_EQ(window.file.Pattern(), c.pattern) << c.value.toStdString();
        EXPECT_EQ(window.file.FileName(), c.selected) << c.value.toStdString();
    }
    EXPECT_EQ(errorOf([&] { window.file.setFileName(music.at("gone/x.mp3")); }), rt::ErrPathNotFound);
    EXPECT_EQ(window.file.Path(), music.path());
    EXPECT_TRUE(window.events.empty());  // none of this is a click
}

// Names here may hold "*", "?" and "[": a song so named that the open dialog hands over is
// selected, not taken for a pattern; a pattern that is no valid wildcard lists nothing, quietly.
TEST_F(ComctlTest, FileNamesWithWildcardCharactersAreFilesAndBrokenPatternsMatchNothing) {
    MusicFolder music;
    touch(music.at("Tamil/what?.mp3"));
    touch(music.at("Tamil/[live.mp3"));
    auto& window = forms::the<Lists>();
    window.file.setFileName(music.at("Tamil/what?.mp3"));
    EXPECT_EQ(window.file.Path(), music.at("Tamil"));
    EXPECT_EQ(window.file.Pattern(), "*.mp3");
    EXPECT_EQ(window.file.FileName(), "what?.mp3");
    EXPECT_EQ(window.file.List(window.file.ListIndex()), "what?.mp3");

    static int warnings;
    warnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type != QtDebugMsg) ++warnings;
        });
    for (int i = 0; i < 200; ++i) touch(music.at(QStringLiteral("Tamil/filler%1.mp3").arg(i)));
    window.file.setPattern("[live*");
    const int brokenCount = window.file.ListCount();
    window.file.setPattern("[live*;song.*");
    const QStringList mixed = entries(window.file);
    qInstallMessageHandler(previous);
    EXPECT_EQ(brokenCount, 0);
    EXPECT_EQ(mixed, QStringList{"song.mp3"});
    EXPECT_EQ(warnings, 0);
}

TEST_F(ComctlTest, TheUsersChoiceAndACodeSetIndexRaiseClick) {
    MusicFolder music;
    auto& window = forms::the<Lists>();
    window.Show();
    window.file.setPath(music.path());
    auto* list = static_cast<QListWidget*>(window.file.widget());
    QWidget* viewport = list->viewport();

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    // The entry already selected, clicked again: a click all the same (after Stop it is the way
    // to start that song again).
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);  // already the first: no change
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    window.file.setListIndex(1);  // code, as the window's "next" does
    EXPECT_EQ(window.events, (std::vector<std::string>{"file Click b-side.mp3", "file Click b-side.mp3",
                                                       "file Click Anthem.MP3", "file Click b-side.mp3"}));
    EXPECT_EQ(list->currentRow(), 1);

    // Refresh keeps the selected file while it is there.
    touch(music.at("a-new.mp3"));
    window.file.Refresh();
    EXPECT_EQ(entries(window.file), (QStringList{"a-new.mp3", "Anthem.MP3", "b-side.mp3"}));
    EXPECT_EQ(window.file.FileName(), "b-side.mp3");
    EXPECT_EQ(window.file.ListIndex(), 2);
    QFile::remove(music.at("b-side.mp3"));
    window.file.Refresh();
    EXPECT_EQ(window.file.ListIndex(), -1);
    EXPECT_EQ(window.events.size(), 4u);
}

QTreeWidgetItem* itemNamed(QTreeWidget* tree, const QString& text) {
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.constFirst();
}

// A user's double-click: a first click, then the second press that Qt reports as the
// double-click, and its release; the folder opens once the event loop is back.
void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// Old song collections hold names that are not UTF-8 (a Latin-1 "caf\xe9.mp3"). The lists show
// them with the replacement character, and the name a list gives back opens the very file or
// folder by its real bytes.
TEST_F(ComctlTest, NamesThatAreNotUtf8AreListedAndOpenByTheirBytes) {
    testing_support::TemporaryFolder dir;
    const QByteArray root = QFile::encodeName(dir.path());
    const auto create = [&](const QByteArray& name) {
        const int fd = ::open((root + "/" + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
    };
    create("bad\xff\xfe.mp3");
    create("caf\xe9.mp3");
    create("good.mp3");
    ASSERT_EQ(::mkdir((root + "/bad\xff"
                              "dir")
                          .constData(),
                      0755),
              0);
    create(
        "bad\xff"
        "dir/inner.mp3");
    const QString replacement(QChar::ReplacementCharacter);

    auto& window = forms::the<Lists>();
    window.file.setPath(dir.path());
    ASSERT_EQ(window.file.ListCount(), 3);
    QStringList shown;
    for (int i = 0; i < window.file.ListCount(); ++i) shown << rt::displayFileName(window.file.List(i));
    EXPECT_EQ(shown,
              (QStringList{"bad" + replacement + replacement + ".mp3", "caf" + replacement + ".mp3", "good.mp3"}));
    auto* list = static_cast<QListWidget*>(window.file.widget());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "caf" + replacement + ".mp3");
    EXPECT_EQ(rt::encodeFileName(comctl::joinPath(window.file.Path(), window.file.List(1))), root + "/caf\xe9.mp3");

    // The Add Files road: the full name selects the file, and the name read back is the file's.
    const QString cafe = rt::decodeFileName(root + "/caf\xe9.mp3");
    window.file.setFileName(cafe);
    EXPECT_EQ(window.file.FileName(), window.file.List(1));
    const QByteArray chosen = rt::encodeFileName(comctl::joinPath(window.file.Path(), window.file.FileName()));
    const int fd = ::open(chosen.constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);

    // The folder list shows the folder, opens it, and the file list follows it there.
    window.Dir1.setPath(dir.path());
    ASSERT_EQ(window.Dir1.ListCount(), 1);
    EXPECT_EQ(rt::displayFileName(window.Dir1.List(0)), rt::displayFileName(dir.path()) + "/bad" + replacement + "dir");
    window.Dir1.setPath(window.Dir1.List(0));
    EXPECT_EQ(rt::encodeFileName(window.Dir1.Path()), root +
                                                          "/bad\xff"
                                                          "dir");
    window.file.setPath(window.Dir1.Path());
    EXPECT_EQ(entries(window.file), QStringList{"inner.mp3"});
}

TEST_F(ComctlTest, TheFolderListOpensFoldersByCodeAndByDoubleClick) {
    MusicFolder music;
    auto& window = forms::the<Lists>();
    window.Show();
    EXPECT_EQ(window.Dir1.Path(), QDir::currentPath());
    window.Dir1.setPath(music.path());
    window.Dir1.setPath(music.path() + "/");  // the same folder: no Change
    EXPECT_EQ(window.Dir1.Path(), music.path());
    ASSERT_EQ(window.Dir1.ListCount(), 2);
    EXPECT_EQ(window.Dir1.List(0), music.at("kannada"));  // by name, whatever the case
    EXPECT_EQ(window.Dir1.List(1), music.at("Tamil"));
    EXPECT_EQ(window.Dir1.ListIndex(), -1);

    // Relative to the present folder.
    window.Dir1.setPath("Tamil");
    EXPECT_EQ(window.Dir1.Path(), music.at("Tamil"));
    EXPECT_EQ(errorOf([&] { window.Dir1.setPath("nowhere"); }), rt::ErrPathNotFound);
    EXPECT_EQ(window.Dir1.Path(), music.at("Tamil"));
    EXPECT_EQ(window.events, (std::vector<std::string>{"Dir1 Change", "Dir1 Change"}));

    // The user double-clicks the subfolder "Old", then the parent folder in the chain above.
    auto* tree = static_cast<QTreeWidget*>(window.Dir1.widget());
    QTreeWidgetItem* old = itemNamed(tree, "Old");
    ASSERT_NE(old, nullptr);
    doubleClick(tree, old);
    EXPECT_EQ(window.Dir1.Path(), music.at("Tamil/Old"));
    const QString parentName = QFileInfo(music.path()).fileName();
    QTreeWidgetItem* parent = itemNamed(tree, parentName);
    ASSERT_NE(parent, nullptr);
    tree->setCurrentItem(parent);
    QTest::keyClick(tree, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Dir1.Path(), music.path());
    EXPECT_EQ(window.events.size(), 4u);

    // A subfolder deleted behind the list's back: the double-click opens nothing and the list
    // shows what is there now.
    QDir(music.at("kannada")).removeRecursively();
    QTreeWidgetItem* gone = itemNamed(tree, "kannada");
    ASSERT_NE(gone, nullptr);
    doubleClick(tree, gone);
    EXPECT_EQ(window.Dir1.Path(), music.path());
    EXPECT_EQ(window.Dir1.ListCount(), 1);
    EXPECT_EQ(window.events.size(), 4u);
}

// Deep down a music collection every folder on the way and every subfolder shows its whole
// name: none is cut short to "…", however far its indentation pushes it.
TEST_F(ComctlTest, TheFolderListShowsDeepFoldersWhole) {
    QTemporaryDir top;
    const QString deep = top.filePath("Collections of songs/Tamil film songs/Ilaiyaraaja 1980s");
    ASSERT_TRUE(QDir().mkpath(deep + "/Remastered albums"));
    ASSERT_TRUE(QDir().mkpath(deep + "/Live recordings from concerts"));
    auto& window = forms::the<Lists>();
    window.Show();
    window.Dir1.setPath(deep);
    QCoreApplication::processEvents();

    auto* tree = static_cast<QTreeWidget*>(window.Dir1.widget());
    int seen = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++seen) {
        const QModelIndex entry = tree->indexFromItem(*it);
        EXPECT_GE(tree->visualRect(entry).width(), tree->sizeHintForIndex(entry).width())
            << (*it)->text(0).toStdString();
    }
    EXPECT_GE(seen, 6);
}

TEST_F(ComctlTest, PickingADriveThatIsNotReadyGivesError68WhereTheFolderListMoves) {
    FakeMachine machine;
    machine.addDisk("sdb", "8:16", true);
    machine.mount("8:16", machine.folder("media/stick"));
    machine.addDisk("sr0", "11:0", true);
    machine.use();
    touch(machine.folder("media/stick") + "/track.mp3");
    auto& window = forms::the<Lists>();
    window.Show();
    // What the folder chooser does on a drive change.
    window.Drive1.Change = [&] {
        window.events.push_back("Drive1 Change " + window.Drive1.Drive().toStdString());
        window.events.push_back("error " +
                                std::to_string(errorOf([&] { window.Dir1.setPath(window.Drive1.Drive()); })));
    };
    const QString stick = machine.root() + "/media/stick";
    ASSERT_EQ(window.Drive1.ListCount(), 3);
    EXPECT_EQ(window.Drive1.Drive(), "/ [system]");
    EXPECT_EQ(window.Drive1.List(1), stick + " [removable]");
    EXPECT_EQ(window.Drive1.List(2), "sr0 [CD]");

    // The user picks the empty CD drive from the drop-down, then the stick.
    auto* combo = static_cast<QComboBox*>(window.Drive1.widget());
    const QString before = window.Dir1.Path();
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(window.Drive1.Drive(), "sr0 [CD]");  // the drive list keeps the pick
    EXPECT_EQ(window.Dir1.Path(), before);         // the folder list stays
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(window.Dir1.Path(), stick);
    EXPECT_EQ(window.events, (std::vector<std::string>{"Drive1 Change sr0 [CD]", "error 68",
                                                       "Drive1 Change " + (stick + " [removable]").toStdString(),
                                                       "Dir1 Change", "error 0"}));

    // By code: an entry text or a path on the drive; the same drive again is no change.
    window.events.clear();
    window.Drive1.Change = [&] { window.events.push_back("Drive1 Change " + window.Drive1.Drive().toStdString()); };
    window.Drive1.setDrive("/ [system]");
    window.Drive1.setDrive("/usr");
    window.Drive1.setDrive(stick + "/deeper");
    EXPECT_EQ(errorOf([&] { window.Drive1.setDrive("sdq [removable]"); }), rt::ErrDeviceUnavailable);
    EXPECT_EQ(errorOf([&] { window.Drive1.setListIndex(3); }), rt::ErrInvalidPropertyValue);
    EXPECT_EQ(window.Drive1.Drive(), stick + " [removable]");
    EXPECT_EQ(window.events, (std::vector<std::string>{"Drive1 Change / [system]",
                                                       "Drive1 Change " + (stick + " [removable]").toStdString()}));

    // The file list reads the stick by its drive text too, as its Path or its FileName.
    window.file.setPath(window.Drive1.Drive());
    EXPECT_EQ(entries(window.file), QStringList{"track.mp3"});
    window.file.setPath("/");
    window.file.setFileName(window.Drive1.Drive());
    EXPECT_EQ(window.file.Path(), stick);
    EXPECT_EQ(errorOf([&] { window.file.setFileName("sr0 [CD]"); }), rt::ErrDeviceUnavailable);
    EXPECT_EQ(window.file.Path(), stick);
}

}  // namespace
