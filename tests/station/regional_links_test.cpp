// What the Telugu, Malayalam and Kannada windows do differently from the Tamil window when they
// are minimized, unloaded or animated, and with their Donate and Label9 hot spots: observed on the
// running windows, the Tamil window beside them as the reference.
#include "links/donation_page.h"
#include "regional_fixture.h"
#include "runtime/end.h"
#include "system/shell/shell_testing.h"
#include "system/tray/notify_icon_testing.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace {

// Pairs a trace label with a call that returns the window; calling forms::the loads the window on
// first use, so each loop iteration gets a fresh window after the previous iteration's
// destroyAllWindows.
struct RegionalWindow {
    const char* name;
    std::function<StationWindow&()> open;
};

// The tests below index this array by position (expected[i], AllFour[1] to AllFour[3], AllFour[0]
// to AllFour[2]), so the order Tamil, Telugu, Malayalam, Kannada must stay as it is or the
// expectations misalign.
const RegionalWindow AllFour[] = {
    {"Tamil", []() -> StationWindow& { return forms::the<Tafm>(); }},
    {"Telugu", []() -> StationWindow& { return forms::the<Afm>(); }},
    {"Malayalam", []() -> StationWindow& { return forms::the<Malfm>(); }},
    {"Kannada", []() -> StationWindow& { return forms::the<kanna>(); }},
};

// A left click in the middle of a hot spot.
void click(StationWindow& w, const forms::Label& spot) {
    // QTest takes the position in the window widget's coordinates, so the spot's pixelRect must be
    // relative to that widget for the click to land in the hot spot.
    QTest::mouseClick(w.widget(), Qt::LeftButton, Qt::NoModifier, spot.pixelRect().center());
}

class RegionalLinksTest : public RegionalWindowTest {
protected:
    void SetUp() override {
        RegionalWindowTest::SetUp();
        // Records the caption of every popup menu the window asks for instead of showing one, and
        // answers nullptr; the tests read menus to learn which messages opened a menu.
        forms::setPopupMenuResponder([this](const forms::Menu& menu) {
            menus << menu.Caption();
            return nullptr;
        });
    }
    void TearDown() override {
        // Cleared before the base TearDown because the responder captures this and must not be
        // called once the fixture is gone.
        forms::setPopupMenuResponder({});
        RegionalWindowTest::TearDown();
    }
    // Processes pending events after the state change, so whatever reacts to it, such as the move
    // to the notification area, has run before the test checks.
    static void setState(forms::Form& window, int state) {
        window.setWindowState(state);
        QCoreApplication::processEvents();
    }

    QStringList menus;  // each popup menu shown
};

TEST_F(RegionalLinksTest, MinimizingTheMenuMessagesAndUnloadFollowEachWindowsSwitches) {
    const struct {
        bool toTray;              // minimizing hides the window behind a notification-area icon
        QList<int> menuMessages;  // of 512..517, those that open the "Systray" menu
        bool unloadEnds;          // Unload removes the icon and ends the program
    } expected[] = {
        {true, {513}, true},       // Tamil
        {false, {}, false},        // Telugu
        {true, {513, 516}, true},  // Malayalam
        {false, {}, false},        // Kannada
    };
    for (size_t i = 0; i < std::size(AllFour); ++i) {
        SCOPED_TRACE(AllFour[i].name);
        const auto& want = expected[i];
        // A new fake area for each window, created before the window opens, so icons() holds only
        // what this window added.
        sys::testing::FakeNotificationArea area;
        StationWindow& w = AllFour[i].open();
        w.Show();
        setState(w, forms::StateMinimized);
        if (want.toTray) {
            EXPECT_FALSE(w.Visible());
            ASSERT_EQ(area.icons().size(), 1u);
            EXPECT_EQ(area.icons()[0].window, w.hWnd());
            EXPECT_EQ(area.icons()[0].tip, w.Caption());
            // The expected image goes through the same QIcon to 16 by 16 conversion as the
            // recorded icon, so both sides are scaled alike before comparing.
            const QImage own = QIcon(QPixmap::fromImage(w.Icon().image())).pixmap(16, 16).toImage();
            EXPECT_EQ(area.icons()[0].icon.pixmap(16, 16).toImage(), own) << "the icon is the window's own";
        } else {
            EXPECT_TRUE(w.Visible()) << "stays on the taskbar";
            EXPECT_EQ(w.WindowState(), forms::StateMinimized);
            EXPECT_TRUE(area.icons().empty());
        }

        QList<int> opened;
        // Sends each message number from 512 to 517 through the mouse-move handler at 0, 0; a
        // message counts as opening a menu when the responder recorded any caption during it,
        // giving {513} for Tamil and {513, 516} for Malayalam.
        for (int message = 512; message <= 517; ++message) {
            menus.clear();
            w.deliverMouseMove(0, 0, message, 0);
            if (!menus.isEmpty()) opened << message;
        }
        EXPECT_EQ(opened, want.menuMessages);

        // Unload may end the program by throwing rt::EndSignal; the exception is swallowed and
        // ending is measured as the rise in end.count(), so counts from earlier windows do not
        // matter.
        const int endsBefore = end.count();
        try {
            forms::Unload(w);
        } catch (const rt::EndSignal&) {  // End, as the test's catcher makes it
        }
        EXPECT_EQ(end.count() - endsBefore, want.unloadEnds ? 1 : 0);
        // Whether or not the window went to the tray, no icon may be left after Unload.
        EXPECT_TRUE(area.icons().empty());
        forms::destroyAllWindows();
    }
}

TEST_F(RegionalLinksTest, OnlyTheMalayalamIconStandsStillTheOthersAnimateFromTheirFirstTick) {
    // The Tamil window's icon right after its Load, before its own animation ticks: what the
    // Malayalam Load, loading the Tamil window hidden, copies.
    const forms::Picture tamilIcon = forms::the<Tafm>().Icon();
    // Taken with only the Tamil window loaded, then every window is destroyed so each window below
    // loads from scratch.
    ASSERT_FALSE(tamilIcon.isNull());
    forms::destroyAllWindows();
    const struct {
        const char* name;
        std::function<StationWindow&()> open;
        bool animates;
    } windows_[] = {
        {"Telugu", AllFour[1].open, true},
        {"Malayalam", AllFour[2].open, false},
        {"Kannada", AllFour[3].open, true},
    };
    for (const auto& c : windows_) {
        SCOPED_TRACE(c.name);
        StationWindow& w = c.open();
        w.Show();
        QList<QImage> icons;
        // Over 40 single ticks, an image is added only when it differs from the last one kept: an
        // icon that never changes leaves exactly one entry, and three or more shows it kept
        // changing.
        for (int tick = 0; tick < 40; ++tick) {
            clock.advanceTicks(1);
            const QImage icon = w.Icon().image();
            if (icons.isEmpty() || icons.back() != icon) icons << icon;
        }
        if (c.animates) {
            EXPECT_GE(icons.size(), 3) << "the icon changes from tick to tick";
        } else {
            ASSERT_EQ(icons.size(), 1);
            EXPECT_EQ(icons[0], tamilIcon.image()) << "the Tamil icon at the Malayalam Load";
        }
        forms::destroyAllWindows();
    }
}

TEST_F(RegionalLinksTest, DonateOpensTheDonationPageAtOnceOnlyTheTamilWindowThanksFirst) {
    for (const RegionalWindow& window : AllFour) {
        SCOPED_TRACE(window.name);
        sys::testing::ShellRecorder shell;
        // boxes accumulates across iterations, so the message count is a difference from the size
        // before this window opened.
        const size_t boxesBefore = boxes.calls().size();
        StationWindow& w = window.open();
        w.Show();
        click(w, w.Donate);
        // Only the Tamil window is expected to show one message box, with the thanks prompt; every
        // window, Tamil included, must make exactly one shell "open" call for DonationPage.
        const bool tamil = QLatin1String(window.name) == "Tamil";
        ASSERT_EQ(boxes.calls().size() - boxesBefore, tamil ? 1u : 0u);
        if (tamil) {
            EXPECT_EQ(boxes.calls().back().prompt, "Thanks For your Kind Heart");
        }
        ASSERT_EQ(shell.calls().size(), 1u);
        EXPECT_EQ(shell.calls()[0].verb, "open");
        EXPECT_EQ(shell.calls()[0].file, QString::fromLatin1(DonationPage));
    }
}

// Label9 on a playing window: what the window looked like when the MP3 window was shown, and after.
class RegionalLabel9Test : public RegionalStreamTest {};

TEST_F(RegionalLabel9Test, TeluguStopsAndHidesBeforeShowingTheMp3WindowTheOthersShowItFirst) {
    const struct {
        const char* name;
        std::function<StationWindow&()> open;
        std::function<StationButtons&()> stations;
        const char* button;
        const char* atShow;
    } cases[] = {
        {"Tamil", AllFour[0].open, []() -> StationButtons& { return forms::the<Tafm>().stations; }, "s27",
         "stream on, window shown"},
        {"Telugu", AllFour[1].open, []() -> StationButtons& { return forms::the<Afm>().stations; }, "s7",
         "stream stopped, window hidden"},
        {"Malayalam", AllFour[2].open, []() -> StationButtons& { return forms::the<Malfm>().stations; }, "s3",
         "stream on, window shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StationWindow& w = c.open();
        // Produces text in the same form as atShow, so the state recorded at the moment the MP3
        // window is shown compares directly with the case's expectation.
        const auto state = [&w] {
            return QStringLiteral("stream %1, window %2")
                .arg(w.player.playState() == media::wmppsStopped ? "stopped" : "on", w.Visible() ? "shown" : "hidden");
        };
        QStringList shown;
        // Replaces the MP3-window hook with a recorder of the window's state at that moment, which
        // makes the order of stopping, hiding and showing visible.
        windows.forward.showMp3Window = [&] { shown << state(); };
        w.Show();
        clickStation(c.stations(), c.button);
        // Label9 is clicked only on a playing window; if playback never starts, the case stops
        // here and reports the last play state.
        ASSERT_TRUE(tickUntil([&] { return w.player.playState() == media::wmppsPlaying; })) << w.player.playState();
        click(w, w.Label9);
        // Exactly one show is expected: Telugu's happens after stopping and hiding, Tamil's and
        // Malayalam's while the stream plays and the window is shown; all three end stopped and
        // hidden.
        EXPECT_EQ(shown, QStringList{QLatin1String(c.atShow)});
        EXPECT_EQ(state(), "stream stopped, window hidden");
    }
}

}  // namespace
