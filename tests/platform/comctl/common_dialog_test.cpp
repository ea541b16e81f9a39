// The open-file dialog: the filter text, where it starts, the chosen path or the empty text when
// cancelled, and the real Qt dialog answered by a user stand-in while the window's timers tick.
#include "comctl/common_dialog.h"
#include "comctl/file_filter.h"
#include "comctl_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace {

class Player : public forms::Form {
public:
    comctl::CommonDialog CMN{this};
    forms::Timer Timer1{this, 25, true};
    int ticks = 0;
    Player() {
        Timer1.Timer = [this] { ++ticks; };
    }
};

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(FileFilter, PairsOfDescriptionAndPatternsBecomeDialogFilters) {
    const struct {
        const char* filter;
        QStringList shown;
    } cases[] = {
        {"MP3 Files |*.mp3*", {"MP3 Files (*.mp3*)"}},
        {"Songs|*.mp3;*.wav|All|*.*", {"Songs (*.mp3 *.wav)", "All (*.*)"}},
        {"Only a description", {"Only a description (*)"}},
        {"Odd (old)|*.mp3", {"Odd [old] (*.mp3)"}},
        {"Empty patterns|; ;", {"Empty patterns (*)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(comctl::qtNameFilters(comctl::parseFilter(c.filter)), c.shown) << c.filter;
    EXPECT_EQ(comctl::parseFilter("MP3 Files |*.mp3*").front().description, "MP3 Files ");
}

TEST_F(ComctlTest, TheOpenDialogAsksWithItsSettingsAndGivesThePathOrNothing) {
    QTemporaryDir music;
    touch(music.filePath("song.mp3"));
    std::vector<comctl::OpenDialogRequest> asked;
    QString answer = music.filePath("song.mp3");
    comctl::setOpenDialogResponder([&](const comctl::OpenDialogRequest& request) {
        asked.push_back(request);
        return answer;
    });
    auto& window = forms::the<Player>();
    window.CMN.setInitDir(music.path());
    window.CMN.setFilter("MP3 Files |*.mp3*");
    window.CMN.setDialogTitle("Add Song");
    window.CMN.ShowOpen();
    EXPECT_EQ(window.CMN.FileName(), music.filePath("song.mp3"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Add Song");
    EXPECT_EQ(asked[0].initialFolder, QDir(music.path()).absolutePath());
    EXPECT_EQ(asked[0].nameFilters, QStringList{"MP3 Files (*.mp3*)"});

    // Cancelled: no file name, even after an earlier choice.
    answer.clear();
    window.CMN.ShowOpen();
    EXPECT_EQ(window.CMN.FileName(), "");

    // A start folder that does not exist: the dialog starts in the current folder.
    window.CMN.setInitDir(music.filePath("gone"));
    window.CMN.ShowOpen();
    EXPECT_EQ(asked.back().initialFolder, QDir::currentPath());
}

TEST_F(ComctlTest, TheRealDialogReturnsTheChosenFileWhileTimersKeepTicking) {
    QTemporaryDir music;
    touch(music.filePath("first.mp3"));
    touch(music.filePath("second.MP3"));
    touch(music.filePath("notes.txt"));
    auto& window = forms::the<Player>();
    window.Show();
    window.CMN.setInitDir(music.path());
    window.CMN.setFilter("MP3 Files |*.mp3*");
    window.CMN.setDialogTitle("Add Song");

    QString title, folder;
    QStringList offered;
    bool answered = false;
    // The user: looks at the open dialog a while later, picks a file, presses Open. The look is
    // retried until the dialog is up and the window's timer has ticked four times under it (a
    // busy machine may take a while for both), and after ten seconds whatever is open is closed
    // so that the test can never hang.
    constexpr int TicksUnderTheDialog = 4;
    QElapsedTimer waited;
    waited.start();
    QTimer user;
    user.setInterval(50);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!name || window.ticks < TicksUnderTheDialog) {
            if (waited.elapsed() > 10000 && QApplication::activeModalWidget()) {
                user.stop();
                QApplication::activeModalWidget()->close();
            }
            return;
        }
        user.stop();
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        offered = dialog->nameFilters();
        QTest::keyClicks(name, "second.MP3");
        QTest::keyClick(name, Qt::Key_Return);
        answered = true;
    });
    user.start();
    window.ticks = 0;
    window.CMN.ShowOpen();
    ASSERT_TRUE(answered);
    EXPECT_EQ(title, "Add Song");
    EXPECT_EQ(folder, QDir(music.path()).absolutePath());
    EXPECT_EQ(offered, QStringList{"MP3 Files (*.mp3*)"});
    EXPECT_EQ(window.CMN.FileName(), music.filePath("second.MP3"));
    EXPECT_GE(window.ticks, TicksUnderTheDialog);

    // Closed without a choice.
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            closer.stop();
            dialog->reject();
        }
    });
    closer.start();
    window.CMN.ShowOpen();
    EXPECT_EQ(window.CMN.FileName(), "");
}

// The dialog's detail list shows every entry whole in every column: a song's size, type and
// date, and a long song name.
TEST_F(ComctlTest, TheDialogsColumnsShowTheirEntriesWhole) {
    QTemporaryDir music;
    for (const char* name : {"tone_330.mp3", "Ilaiyaraaja - Thendral Vandhu Theendum Podhu (Remastered).mp3"}) {
        QFile song(music.filePath(name));
        ASSERT_TRUE(song.open(QIODevice::WriteOnly));
        song.write(QByteArray(320000, '\0'));  // "313 KiB"
    }
    auto& window = forms::the<Player>();
    window.Show();
    window.CMN.setInitDir(music.path());
    window.CMN.setFilter("MP3 Files |*.mp3*");
    window.CMN.setDialogTitle("Add Song");

    // The user looks once both songs are listed with their sizes; after ten seconds whatever
    // is open is closed so that the test can never hang.
    int cells = 0;
    QElapsedTimer waited;
    waited.start();
    QTimer user;
    user.setInterval(50);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* details = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
        const QModelIndex root = details ? details->rootIndex() : QModelIndex();
        const bool listed = details && details->isVisible() && details->model()->rowCount(root) == 2 &&
                            !details->model()->index(0, 1, root).data().toString().isEmpty();
        if (!listed) {
            if (waited.elapsed() > 10000 && QApplication::activeModalWidget()) {
                user.stop();
                QApplication::activeModalWidget()->close();
            }
            return;
        }
        user.stop();
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < details->model()->columnCount(root); ++column) {
                if (details->isColumnHidden(column)) continue;
                const QModelIndex cell = details->model()->index(row, column, root);
                EXPECT_GE(details->visualRect(cell).width(), details->sizeHintForIndex(cell).width())
                    << cell.data().toString().toStdString();
                ++cells;
            }
        dialog->reject();
    });
    user.start();
    window.CMN.ShowOpen();
    EXPECT_EQ(cells, 8);
}

}  // namespace
