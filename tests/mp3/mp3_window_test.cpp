// The MP3 window on a folder of real MP3 files played by libmpv into its null output: the list,
// its buttons, the transport clicks, the seek bar and the times.
#include "Mp3.h"
#include "fake_machine.h"
#include "mp3_window_fixture.h"
#include "runtime/file_names.h"
#include "sylvane_slider.h"
#include "volume/player_volume.h"

#include <QDir>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include <cstdio>
#include <sys/stat.h>

namespace {

// The songs every case lists, made once: in name order a 42 s and a 215 s song, a short one, and
// a file that is not audio at all.
class Library {
public:
    Library() {
        EXPECT_TRUE(mp3test::encodeTone(dir_.filePath("a_42.mp3"), 42));
        EXPECT_TRUE(mp3test::encodeTone(dir_.filePath("b_215.mp3"), 215));
        EXPECT_TRUE(mp3test::encodeTone(dir_.filePath("c_short.mp3"), 4));
        QFile noise(dir_.filePath("d_noise.mp3"));
        EXPECT_TRUE(noise.open(QIODevice::WriteOnly));
        noise.write(mp3test::filler(40000, 7));
    }
    QString folder() const { return dir_.path(); }
    QString file(const char* name) const { return dir_.filePath(QLatin1String(name)); }

private:
    QTemporaryDir dir_;
};

class Mp3Test : public Mp3WindowTest {
protected:
    static void SetUpTestSuite() { library = std::make_unique<Library>(); }
    static void TearDownTestSuite() { library.reset(); }

    Mp3& mp3() { return forms::the<Mp3>(); }

    // The window on the library's folder.
    Mp3& onLibrary() {
        Mp3& w = mp3();
        w.file.setPath(library->folder());
        EXPECT_EQ(w.file.ListCount(), 4);
        return w;
    }

    // A click on a hot spot, as the event loop delivers it.
    void click(forms::Label& hotSpot) { forms::raiseEvent(&mp3(), hotSpot.Click); }

    bool playing() { return mp3().player.PlayState() == media::mpPlaying; }

    // Selects entry `index` by code, which the list reports as a click on it.
    [[nodiscard]] bool start(int index) {
        mp3().file.setListIndex(index);
        return waitFor([this] { return playing(); });
    }

    // The player's state when the window's clk procedure shows the song: the tag panel's loader
    // runs just before clk reads the state itself.
    class StateAtShow {
    public:
        explicit StateAtShow(Mp3& w) : w_(w), loader_(w.Command5.Click) {
            w.Command5.Click = [this] {
                loader_();
                state = w_.player.PlayState();
            };
        }
        ~StateAtShow() { w_.Command5.Click = loader_; }
        int state = -1;

    private:
        Mp3& w_;
        forms::Event loader_;
    };

    // Starts entry `index` until clk finds it playing, as it needs to give it the title (a loaded
    // machine may still be opening the file then); false after a few tries.
    [[nodiscard]] bool startShown(int index) {
        StateAtShow shown(mp3());
        for (int attempt = 0; attempt < 5; ++attempt) {
            mp3().file.setListIndex(index);
            if (shown.state == media::mpPlaying) return true;
            if (!waitFor([this] { return playing(); })) return false;
        }
        return false;
    }

    // Position-timer ticks until `done` holds (the player plays in real time meanwhile).
    template <typename Predicate>
    bool tickUntil(Predicate done, int seconds = 20) {
        return waitFor(
            [&] {
                clock.advanceTicks(1);
                return done();
            },
            seconds);
    }

    std::vector<QString> prompts() const {
        std::vector<QString> shown;
        for (const auto& call : boxes.calls()) shown.push_back(call.prompt);
        return shown;
    }

    static std::unique_ptr<Library> library;
};

std::unique_ptr<Library> Mp3Test::library;

TEST_F(Mp3Test, TheListShowsTheMp3FilesOfTheCurrentFolderAtFirst) {
    Mp3& w = mp3();
    EXPECT_EQ(w.file.Path(), QDir::currentPath());
    EXPECT_EQ(w.file.Pattern(), "*.mp3");
    EXPECT_EQ(w.Caption(), "Mp3 Player");
    EXPECT_EQ(w.player.PlayState(), media::mpClosed);
}

// A real click on an entry: the song plays from the list's folder, the tag panel shows it, the
// caption and the title take its name once it plays, and the times follow it.
TEST_F(Mp3Test, AListClickPlaysTheSongAndItsTimesFollow) {
    Mp3& w = onLibrary();
    w.Show();
    auto* list = qobject_cast<QListWidget*>(w.file.widget());
    ASSERT_NE(list, nullptr);
    {
        StateAtShow shown(w);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        ASSERT_NE(shown.state, -1) << "the click showed the song";
        if (shown.state != media::mpPlaying) {
            // Not yet reported playing (a loaded machine): no title, and the caption stays.
            EXPECT_EQ(w.fName.Caption(), "");
            EXPECT_EQ(w.Caption(), "Mp3 Player");
            ASSERT_TRUE(startShown(0));
        }
    }
    ASSERT_TRUE(waitFor([&] { return playing(); }));
    EXPECT_EQ(w.player.FileName(), library->file("a_42.mp3"));
    EXPECT_EQ(w.CurrentFile, library->file("a_42.mp3"));
    EXPECT_EQ(w.tagPanel.txtFilename.Text(), library->file("a_42.mp3"));
    EXPECT_EQ(w.fName.Caption(), "a_42.mp3");
    EXPECT_EQ(w.Caption(), " a_42.mp3");
    EXPECT_EQ(w.fName.Left(), 10320);
    EXPECT_TRUE(w.scr1.Enabled());

    ASSERT_TRUE(tickUntil([&] { return w.dur3.Caption() == "/00:42"; }));
    EXPECT_FLOAT_EQ(w.Slider1.MaxValue(), static_cast<float>(w.player.Duration()));
    ASSERT_TRUE(tickUntil([&] { return w.dur2.Caption() == "00:02"; })) << w.dur2.Caption().toStdString();
    EXPECT_NEAR(w.Slider1.Value(), w.player.CurrentPosition(), 1.0);
    EXPECT_DOUBLE_EQ(w.dur1.Caption().toDouble(), w.player.Duration());

    // Another entry while one plays: stopped, the new one from its start, the title parked.
    w.fName.setLeft(5000);
    ASSERT_TRUE(startShown(1));
    EXPECT_EQ(w.player.FileName(), library->file("b_215.mp3"));
    EXPECT_LT(w.player.CurrentPosition(), 1.0);
    EXPECT_EQ(w.fName.Left(), 10320);
    EXPECT_EQ(w.Caption(), " b_215.mp3");
    ASSERT_TRUE(tickUntil([&] { return w.dur3.Caption() == "/03:35"; }));
    EXPECT_TRUE(boxes.calls().empty());
}

// Each mouse step on the bar seeks the song to the bar's value.
// A song whose name is not UTF-8 (a Latin-1 "caf\xe9.mp3") plays by its bytes; the title and the
// caption show the byte as the list does, as the replacement character, not as a "?".
TEST_F(Mp3Test, ASongNameThatIsNotUtf8ShowsAsTheListShowsIt) {
    QTemporaryDir folder;
    const QByteArray latin1 = rt::encodeFileName(folder.path()) + "/caf\xe9.mp3";
    ASSERT_TRUE(mp3test::encodeTone(folder.filePath("song.mp3"), 4));
    ASSERT_EQ(::rename(rt::encodeFileName(folder.filePath("song.mp3")).constData(), latin1.constData()), 0);
    Mp3& w = mp3();
    w.file.setPath(folder.path());
    ASSERT_EQ(w.file.ListCount(), 1);
    ASSERT_TRUE(startShown(0));
    const QString shown = QStringLiteral("caf") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".mp3");
    EXPECT_EQ(rt::encodeFileName(w.player.FileName()), latin1);
    EXPECT_EQ(rt::displayFileName(w.file.List(0)), shown);
    EXPECT_EQ(w.fName.Caption(), shown);
    EXPECT_EQ(w.Caption(), " " + shown);
    EXPECT_EQ(w.widget()->windowTitle(), " " + shown);
}

TEST_F(Mp3Test, DraggingTheSeekBarSeeks) {
    Mp3& w = onLibrary();
    w.Show();
    ASSERT_TRUE(start(1));
    ASSERT_TRUE(tickUntil([&] { return w.Slider1.MaxValue() > 200; }));

    QWidget* bar = w.Slider1.widget();
    const int y = bar->height() / 2;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 4, y));
    QTest::mouseMove(bar, QPoint(bar->width() / 2, y));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));

    EXPECT_GT(w.Slider1.Value(), 90);
    EXPECT_LT(w.Slider1.Value(), 125);
    ASSERT_TRUE(waitFor([&] { return std::abs(w.player.CurrentPosition() - w.Slider1.Value()) < 2; }))
        << w.player.CurrentPosition() << " " << w.Slider1.Value();
    ASSERT_TRUE(tickUntil([&] { return w.dur2.Caption().startsWith("01:") || w.dur2.Caption().startsWith("02:"); }));
}

TEST_F(Mp3Test, NextAndPreviousAtTheEndsDoNothing) {
    Mp3& w = onLibrary();
    // The first entry, stopped: previous says nothing.
    ASSERT_TRUE(start(0));
    w.player.Stop();
    click(w.previous);
    EXPECT_EQ(w.file.ListIndex(), 0);
    EXPECT_EQ(w.player.PlayState(), media::mpStopped);

    // next goes down the list and starts each entry...
    ASSERT_TRUE(start(1));
    click(w.next);
    EXPECT_EQ(w.file.ListIndex(), 2);
    ASSERT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpPlaying; }));
    EXPECT_EQ(w.player.FileName(), library->file("c_short.mp3"));
    // ...previous, while playing, goes up...
    click(w.previous);
    EXPECT_EQ(w.file.ListIndex(), 1);
    EXPECT_EQ(w.player.FileName(), library->file("b_215.mp3"));
    // ...and at the last entry next does nothing.
    w.file.setListIndex(3);
    click(w.next);
    EXPECT_EQ(w.file.ListIndex(), 3);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(Mp3Test, TheMessagesInTheirStates) {
    Mp3& w = onLibrary();
    const auto playing = [](Mp3& m) { return waitFor([&] { return m.player.PlayState() == media::mpPlaying; }); };
    const struct {
        const char* name;
        std::function<void(Mp3&)> prepare;
        forms::Label Mp3::*hotSpot;
        const char* message;  // nullptr: none
    } cases[] = {
        {"play with no file", [](Mp3&) {}, &Mp3::play, "Please Choose a song to play"},
        {"previous on the second entry, paused",
         [&](Mp3& m) {
             m.file.setListIndex(1);
             ASSERT_TRUE(playing(m));
             m.player.Pause();
         },
         &Mp3::previous, "Please Add Songs in playlist"},
        {"previous on the second entry, stopped",
         [](Mp3& m) {
             m.file.setListIndex(1);
             m.player.Stop();
         },
         &Mp3::previous, "Please Add Songs in playlist"},
        {"previous in an empty list, nothing playing",
         [](Mp3& m) {
             m.file.setPattern("*.none");
             m.player.setFileName("");
         },
         &Mp3::previous, "Please Add Songs in playlist"},
        {"previous playing, nothing selected",
         [&](Mp3& m) {
             m.file.setListIndex(1);
             ASSERT_TRUE(playing(m));
             m.file.setFileName("");
         },
         &Mp3::previous, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.file.setPattern("*.mp3");
        c.prepare(w);
        const size_t before = boxes.calls().size();
        click(w.*c.hotSpot);
        if (!c.message) {
            EXPECT_EQ(boxes.calls().size(), before);
            continue;
        }
        ASSERT_EQ(boxes.calls().size(), before + 1);
        EXPECT_EQ(boxes.calls().back().prompt, c.message);
        EXPECT_EQ(boxes.calls().back().flags, 0);
        EXPECT_EQ(boxes.calls().back().caption, "TUNEWELL");
    }
}

// stop leaves the player without a file and everything else as it was; play from a stop (the
// end of a song) plays again and then takes no mouse click until a pause.
TEST_F(Mp3Test, StopLetsGoOfTheFileAndPlayFromAStopWaitsForAPause) {
    Mp3& w = onLibrary();
    w.Show();
    ASSERT_TRUE(start(0));
    ASSERT_TRUE(tickUntil([&] { return w.dur3.Caption() == "/00:42"; }));
    const QString caption = w.Caption();
    const QString elapsed = w.dur2.Caption();

    click(w.stop);
    EXPECT_EQ(w.player.PlayState(), media::mpClosed);
    EXPECT_EQ(w.player.FileName(), "");
    clock.advanceTicks(3);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.dur2.Caption(), elapsed);
    EXPECT_EQ(w.dur3.Caption(), "/00:42");
    EXPECT_FLOAT_EQ(w.Slider1.Value(), 1);
    EXPECT_EQ(w.tagPanel.txtFilename.Text(), library->file("a_42.mp3"));
    click(w.play);
    EXPECT_EQ(prompts(), std::vector<QString>{"Please Choose a song to play"});

    // The song at its end: the player reports it stopped.
    ASSERT_TRUE(start(0));
    w.player.Stop();
    click(w.play);
    EXPECT_EQ(w.player.PlayState(), media::mpPlaying);
    EXPECT_FALSE(w.play.Enabled());

    // A real press on the play button reaches no handler now.
    w.player.Stop();
    QWidget* face = w.widget();
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint((6120 + 735 / 2) / 15, (3225 + 855 / 2) / 15));
    EXPECT_EQ(w.player.PlayState(), media::mpStopped);

    w.player.Play();
    click(w.pausel);
    EXPECT_EQ(w.player.PlayState(), media::mpPaused);
    EXPECT_TRUE(w.play.Enabled());
    click(w.play);
    EXPECT_EQ(w.player.PlayState(), media::mpPlaying);
    EXPECT_TRUE(w.play.Enabled()) << "resuming a pause leaves the button on";
}

// A file the player cannot open leaves it closed and shows no title; the window goes on working.
TEST_F(Mp3Test, AFileThatIsNotAudioPlaysNothingAndBreaksNothing) {
    Mp3& w = onLibrary();
    ASSERT_TRUE(startShown(0));
    const QString caption = w.Caption();
    w.file.setListIndex(3);
    ASSERT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpClosed; }));
    EXPECT_EQ(w.Caption(), caption);
    clock.advanceTicks(3);
    EXPECT_FLOAT_EQ(w.Slider1.Value(), 1);

    comctl::setOpenDialogResponder([&](const comctl::OpenDialogRequest&) { return library->file("d_noise.mp3"); });
    w.files.setValue(true);
    EXPECT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpClosed; }));

    ASSERT_TRUE(startShown(2));
    EXPECT_EQ(w.Caption(), " c_short.mp3");
    EXPECT_EQ(end.count(), 0);
}

// Add Files plays the chosen song at once and moves the list to its folder; the caption and the
// tag panel stay with the song shown before. A cancelled dialog changes nothing.
TEST_F(Mp3Test, AddFilesPlaysTheChosenSongAndMovesTheList) {
    Mp3& w = onLibrary();
    ASSERT_TRUE(startShown(0));
    QDir(path("")).mkdir("other");
    const QString other = song("other/chosen.mp3", 6);
    song("other/beside.mp3", 3);

    std::vector<comctl::OpenDialogRequest> requests;
    QString answer;
    comctl::setOpenDialogResponder([&](const comctl::OpenDialogRequest& request) {
        requests.push_back(request);
        return answer;
    });
    w.files.setValue(true);  // cancelled
    EXPECT_EQ(w.player.FileName(), library->file("a_42.mp3"));
    EXPECT_EQ(w.file.Path(), library->folder());

    answer = other;
    w.files.setValue(true);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].title, "Add Song");
    EXPECT_TRUE(requests[1].nameFilters.join(" ").contains("*.mp3*"))
        << requests[1].nameFilters.join(" ").toStdString();
    ASSERT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpPlaying; }));
    EXPECT_EQ(w.player.FileName(), other);
    EXPECT_EQ(w.file.Path(), QDir(path("other")).absolutePath());
    EXPECT_EQ(w.file.ListCount(), 2);
    EXPECT_EQ(w.file.FileName(), "chosen.mp3");
    EXPECT_EQ(w.Caption(), " a_42.mp3");
    EXPECT_EQ(w.tagPanel.txtFilename.Text(), library->file("a_42.mp3"));
}

// The dialog starts in the user's Music folder.
TEST_F(Mp3Test, AddFilesStartsInTheMusicFolder) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    QDir(path("")).mkpath("home/Music");
    qputenv("HOME", path("home").toUtf8());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toUtf8());
    QString initialFolder;
    comctl::setOpenDialogResponder([&](const comctl::OpenDialogRequest& request) {
        initialFolder = request.initialFolder;
        return QString();
    });
    mp3().files.setValue(true);
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(initialFolder, path("home/Music"));
}

// The CD toggle with a disc: the list shows it and back; each way the player lets go of its file.
// A folder gone meanwhile gives way to the nearest one above it.
TEST_F(Mp3Test, TheCdToggleShowsTheDiscAndGoesBack) {
    FakeMachine machine;
    machine.addDisk("sr0", "11:0", true);
    const QString disc = machine.folder("media/cdrom");
    machine.mount("11:0", disc);
    machine.use();
    QFile::copy(library->file("c_short.mp3"), disc + "/track01.mp3");

    Mp3& w = onLibrary();
    ASSERT_TRUE(start(0));
    w.Command3.setValue(true);
    EXPECT_EQ(w.Command3.Caption(), "Normal");
    EXPECT_EQ(w.file.Path(), disc);
    EXPECT_EQ(w.file.ListCount(), 1);
    EXPECT_EQ(w.player.PlayState(), media::mpClosed);
    EXPECT_EQ(w.player.FileName(), "");

    ASSERT_TRUE(start(0));
    w.Command3.setValue(true);
    EXPECT_EQ(w.Command3.Caption(), "CD");
    EXPECT_EQ(w.file.Path(), library->folder());
    EXPECT_EQ(w.player.PlayState(), media::mpClosed);

    QDir(path("")).mkpath("gone/deeper");
    w.file.setPath(path("gone/deeper"));
    w.Command3.setValue(true);
    EXPECT_EQ(w.Command3.Caption(), "Normal");
    QDir(path("gone")).removeRecursively();
    w.Command3.setValue(true);
    EXPECT_EQ(w.Command3.Caption(), "CD");
    EXPECT_EQ(w.file.Path(), QDir(path("")).absolutePath());

    // A folder named in bytes that are not UTF-8 is still there: the list goes back to it.
    const QByteArray latin1 = rt::encodeFileName(path("")) + "/caf\xe9";
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    w.file.setPath(rt::decodeFileName(latin1));
    w.Command3.setValue(true);
    EXPECT_EQ(w.Command3.Caption(), "Normal");
    w.Command3.setValue(true);
    EXPECT_EQ(w.Command3.Caption(), "CD");
    EXPECT_EQ(rt::encodeFileName(w.file.Path()), latin1);
    EXPECT_TRUE(boxes.calls().empty());
}

// Without a disc: the player is stopped and let go as ordered, the box says so, and the list and
// the button stay in their normal state.
TEST_F(Mp3Test, TheCdToggleWithoutADiscSaysDeviceNotReady) {
    FakeMachine machine;
    machine.addDisk("sr0", "11:0", true);
    machine.use();

    Mp3& w = onLibrary();
    ASSERT_TRUE(start(0));
    for (int round = 0; round < 2; ++round) {
        w.Command3.setValue(true);
        EXPECT_EQ(w.player.PlayState(), media::mpClosed);
        EXPECT_EQ(w.Command3.Caption(), "");
        EXPECT_EQ(w.file.Path(), library->folder());
    }
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].prompt, "Device Not Ready!");
    EXPECT_EQ(boxes.calls()[0].flags, forms::MsgBoxCritical);
    EXPECT_EQ(boxes.calls()[0].caption, "Oops");
    EXPECT_EQ(end.count(), 0);
}

TEST_F(Mp3Test, ClearListWhilePlayingMovesTheListToTheRootAndTheSongPlaysOn) {
    Mp3& w = onLibrary();
    ASSERT_TRUE(start(1));
    w.Command4.setValue(true);
    EXPECT_EQ(w.file.Path(), "/");
    EXPECT_EQ(w.file.ListIndex(), -1);
    EXPECT_EQ(w.player.PlayState(), media::mpPlaying);
    EXPECT_EQ(w.player.FileName(), library->file("b_215.mp3"));
}

// The window's own volume: hundredths of a decibel on the older player, and its mute.
TEST_F(Mp3Test, TheVolumeSliderDrivesThePlayersVolumeAndMute) {
    Mp3& w = mp3();
    EXPECT_EQ(w.player.Volume(), 0) << "Load sets the full volume through the slider";
    const struct {
        int16_t value;
        int volume;
        bool mute;
        int icon;  // -1: none shown
    } steps[] = {
        {0, -2500, true, PlayerVolume::ZeroIcon},
        {30, -1750, false, PlayerVolume::LowIcon},
        {80, -500, false, PlayerVolume::HighIcon},
        {100, 0, false, -1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        w.Volumesl.put(sylvane_slider::Value, step.value);
        EXPECT_EQ(w.player.Volume(), step.volume);
        EXPECT_EQ(w.player.Mute(), step.mute);
        for (auto& icon : w.Image3) EXPECT_EQ(icon.Visible(), icon.Index() == step.icon) << icon.Index();
    }
    EXPECT_DOUBLE_EQ(w.vl.Font().size, 14.25);
}

// The width toggle opens the list and its buttons, stopping at the MP3 window's full width; play
// in a narrow window starts it too.
TEST_F(Mp3Test, WideningStopsAtTheFullWidthAndShowsTheListAndItsButtons) {
    Mp3& w = onLibrary();
    w.Show();
    clock.advanceTicks(2);  // the stored animations settle: narrow and short
    ASSERT_LE(w.Width(), 12885);

    ASSERT_TRUE(start(0));
    click(w.play);  // playing: nothing but the widening
    EXPECT_TRUE(w.Timer3.Enabled());
    for (int tick = 0; tick < 400 && w.Timer3.Enabled(); ++tick) clock.advanceTicks(1);
    EXPECT_FALSE(w.Timer3.Enabled());
    EXPECT_GE(w.Width(), 17010);
    EXPECT_LT(w.Width(), 17010 + 2 * 20);
    // At the full width as stored, the buttons' last pixel column lies under the window's frame.
    const double clientWidth = w.clientPixels().width() * 15;
    EXPECT_LE(w.file.Left() + w.file.Width(), clientWidth);
    for (forms::CommandButton* button : {&w.flder, &w.files, &w.Command3, &w.Command4}) {
        EXPECT_TRUE(button->Visible());
        EXPECT_LE(button->Left() + button->Width(), clientWidth + 15);
    }

    forms::raiseEvent(&w, w.Label1.Click);
    for (int tick = 0; tick < 400 && w.Timer2.Enabled(); ++tick) clock.advanceTicks(1);
    EXPECT_LE(w.Width(), 12885);
    EXPECT_EQ(w.player.PlayState(), media::mpPlaying);
}

// The height toggle reloads the tag panel from the player's file and, while it plays, gives the
// title the list's selected name.
TEST_F(Mp3Test, TheHeightToggleAlsoShowsTheSongThePlayerHolds) {
    Mp3& w = onLibrary();
    clock.advanceTicks(2);
    ASSERT_TRUE(start(0));
    QDir(path("")).mkdir("other");
    const QString other = song("other/added.mp3", 5);
    comctl::setOpenDialogResponder([&](const comctl::OpenDialogRequest&) { return other; });
    w.files.setValue(true);
    ASSERT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpPlaying; }));
    ASSERT_EQ(w.tagPanel.txtFilename.Text(), library->file("a_42.mp3"));

    forms::raiseEvent(&w, w.Label2.Click);
    EXPECT_TRUE(w.hei2.Enabled());
    EXPECT_EQ(w.tagPanel.txtFilename.Text(), other);
    EXPECT_EQ(w.CurrentFile, other);
    EXPECT_EQ(w.Caption(), " added.mp3");
    for (int tick = 0; tick < 400 && w.hei2.Enabled(); ++tick) clock.advanceTicks(1);
    EXPECT_GT(w.Height(), 8100);
    EXPECT_EQ(w.file.Height(), 7695);
}

}  // namespace
