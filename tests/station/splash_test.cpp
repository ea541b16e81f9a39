// The splash: its staged texts and bars tick by tick, the hand-over on the twelfth tick, a key
// press that ends the program, and the help button that only the keyboard reaches.
#include "Form2.h"
#include "Mainmap.h"
#include "frmSplash.h"
#include "station_fixture.h"

#include <QWidget>

namespace {

using Mood = testing_support::LoopbackListener::Mood;

// 26 is the fewest system ticks that cover 400 ms: 25 give 390.625 ms, 26 give 406.25 ms, so each
// advance crosses one step.
constexpr int SystemTicksPerStep = 26;  // 400 ms on the 15.625 ms system tick

// The expected state after one step: s1s4 is the value bars s1 and s4 share, s2s3 the one s2 and
// s3 share, status the sts caption.
struct Tick {
    int s1s4, s2s3;
    const char* status;
};

TEST_F(StationTest, SplashStepsThroughItsTableAndHandsOverOnTheTwelfthTick) {
    // The hand-over loads the router, whose reachability check has to succeed for the chooser to
    // be showing at the end.
    redirectHostOf(Form2::ReachabilityUrl, Mood::Accepting);
    auto& splash = forms::the<frmSplash>();
    splash.Show();
    EXPECT_EQ(splash.lblProductName.Caption(), "TUNEWELL");
    EXPECT_EQ(splash.lblVersion.Caption(), "Version 3.0.0");
    EXPECT_FALSE(splash.Label1.Caption().isEmpty());
    // The title, centred on its place, stays clear of the version beside it.
    EXPECT_LT(splash.lblProductName.pixelRect().right(), splash.lblVersion.pixelRect().left());
    // Before the first step the status is blank and s2 is white; from the first step on, s2 is
    // grey (checked in the loop).
    EXPECT_EQ(splash.sts.Caption(), "");
    EXPECT_EQ(splash.s2.BackColor(), 0xFFFFFFu);

    // Row n is the state after the nth step: the s1/s4 pair rises by 10 while the s2/s3 pair falls
    // by 10.
    const Tick table[] = {
        {0, 100, "Loading Files..."},
        {10, 90, "Loading Files..."},
        {20, 80, "Checking Windows Version..."},
        {30, 70, "Checking Windows Version..."},
        {40, 60, "Checking Sound hardware..."},
        {50, 50, "Checking Sound hardware..."},
        {60, 40, "Checking Internal memory..."},
        {70, 30, "Checking Internal memory..."},
        {80, 20, "Checking Internet Connection..."},
        {90, 10, "Loading Program..."},
        {100, 0, "Loading Program..."},
        {100, 0, "Loading Program..."},  // assigned 110 and -10: the bars clamp them
    };
    int tick = 0;
    for (const Tick& expected : table) {
        ++tick;
        SCOPED_TRACE("tick " + std::to_string(tick));
        // Checked before each advance, so the router cannot have loaded before the twelfth step
        // has run.
        EXPECT_FALSE(forms::isLoaded<Form2>());
        clock.advanceTicks(SystemTicksPerStep);
        EXPECT_EQ(splash.s1.Value(), expected.s1s4);
        EXPECT_EQ(splash.s4.Value(), expected.s1s4);
        EXPECT_EQ(splash.s2.Value(), expected.s2s3);
        EXPECT_EQ(splash.s3.Value(), expected.s2s3);
        EXPECT_EQ(splash.sts.Caption(), expected.status);
        // The counter grows by 10 a step and stops at 110: step 11 gives 110, step 12 gives
        // min(120, 110) = 110.
        EXPECT_EQ(splash.splashStep(), std::min(tick * 10, 110));
        EXPECT_EQ(splash.s2.BackColor(), 0x808080u);
    }

    // Handed over: the router and the splash stay loaded, hidden; the chooser shows.
    ASSERT_TRUE(forms::isLoaded<Form2>());
    EXPECT_FALSE(forms::the<Form2>().Visible());
    EXPECT_TRUE(forms::isLoaded<frmSplash>());
    // Hidden but not unloaded, so the last-window handler has not run and programEnds stays 0.
    EXPECT_FALSE(splash.isUnloaded());
    EXPECT_FALSE(splash.Visible());
    EXPECT_FALSE(splash.Timer1.Enabled());
    EXPECT_TRUE(forms::the<Mainmap>().Visible());
    EXPECT_EQ(programEnds, 0);

    // The timer is off for good.
    clock.advanceTicks(10 * SystemTicksPerStep);
    // Ten more steps leave the counter at 110, and no message box has appeared.
    EXPECT_EQ(splash.splashStep(), 110);
    EXPECT_FALSE(splash.Visible());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(StationTest, ACharacterKeyOnTheSplashEndsTheProgramWhateverHasTheFocus) {
    const struct {
        const char* focus;
        Qt::Key key;
    } cases[] = {{"window", Qt::Key_X},
                 {"bottom bar", Qt::Key_Space},
                 {"help button", Qt::Key_Q},
                 {"help button", Qt::Key_Escape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        // The fixture's counter carries over between cases, so each case starts it from 0.
        programEnds = 0;
        auto& splash = forms::the<frmSplash>();
        splash.Show();
        // Three steps in, the splash is part way through its table when the key arrives.
        clock.advanceTicks(3 * SystemTicksPerStep);
        QWidget* target = splash.widget();
        // In the "window" case the target stays the splash's own widget.
        if (std::string(c.focus) == "bottom bar") target = splash.s3.picBackGround.widget();
        if (std::string(c.focus) == "help button") target = splash.cmdHelp.widget();
        target->setFocus();
        QTest::keyClick(target, c.key);

        EXPECT_EQ(programEnds, 1);
        // Ending the program leaves no window loaded.
        EXPECT_EQ(forms::loadedWindowCount(), 0);
        // Nothing follows: no hand-over, no router, no next window.
        clock.advanceTicks(12 * SystemTicksPerStep);
        EXPECT_FALSE(forms::isLoaded<Form2>());
        EXPECT_EQ(forms::loadedWindowCount(), 0);
        // No shell call either: a key on the help button, Escape included, opens no help file.
        EXPECT_TRUE(shell.calls().empty());
        // Clears every window and pending event so the next case starts from none.
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(StationTest, TheHelpButtonIsReachedByTabAndOpensTheHelpFile) {
    auto& splash = forms::the<frmSplash>();
    splash.Show();
    // Made active so that focus and Tab key presses reach the splash.
    QApplication::setActiveWindow(splash.widget());
    const QRect client(QPoint(0, 0), splash.clientPixels());
    // The help button lies outside the client rectangle, so only the keyboard reaches it.
    EXPECT_FALSE(client.intersects(splash.cmdHelp.pixelRect()));  // out of the mouse's reach

    // Tab from s4's background has to land on cmdHelp, so in the tab order the button follows that
    // bar.
    splash.s4.picBackGround.widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(splash.cmdHelp.widget()->hasFocus());

    // Space and Return each press the button, which is why exactly two shell calls are expected.
    QTest::keyClick(splash.cmdHelp.widget(), Qt::Key_Space);
    QTest::keyClick(splash.cmdHelp.widget(), Qt::Key_Return);
    ASSERT_EQ(shell.calls().size(), 2u);
    for (const auto& call : shell.calls()) {
        // Each call is owned by the splash window and opens Help.chm in the program's folder.
        EXPECT_EQ(call.owner, splash.hWnd());
        EXPECT_EQ(call.verb, "Open");
        EXPECT_EQ(call.file, rt::appPath() + "/Help.chm");
        EXPECT_EQ(call.showCommand, 5);
    }
    // Opening help neither ends the program nor hides the splash.
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(splash.Visible());
}

}  // namespace
