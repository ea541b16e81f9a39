// Timers on the system tick: rates by interval, ticks while hidden or minimized, no re-entry,
// and ticks going on while a message box is open.
#include "forms_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace {

class TimerWindow : public forms::Form {
public:
    forms::Frame hiddenFrame{this, {.left = 0, .top = 0, .width = 1500, .height = 1500}, "Invisibles"};
    forms::Timer fast{&hiddenFrame, 1, true};
    forms::Timer splash{this, 400, true};
    forms::Timer poll{this, 25, true};
    forms::Timer never{this, 0, true};
    int fastTicks = 0, splashTicks = 0, pollTicks = 0, neverTicks = 0;
    TimerWindow() {
        hiddenFrame.setVisible(false);
        fast.Timer = [this] { ++fastTicks; };
        splash.Timer = [this] { ++splashTicks; };
        poll.Timer = [this] { ++pollTicks; };
        never.Timer = [this] { ++neverTicks; };
    }
};

TEST_F(FormsTest, TimersTickOnTheSystemTickAtTheirInterval) {
    forms::ManualClock clock;
    auto& window = forms::the<TimerWindow>();  // loaded, never shown
    window.setWindowState(forms::StateMinimized);
    clock.advanceTicks(64);            // one second
    EXPECT_EQ(window.fastTicks, 64);   // 1 ms: every tick
    EXPECT_EQ(window.pollTicks, 32);   // 25 ms: every second tick
    EXPECT_EQ(window.splashTicks, 2);  // 400 ms: every 26th tick
    EXPECT_EQ(window.neverTicks, 0);   // interval 0: never
    clock.advanceTicks(14);
    EXPECT_EQ(window.splashTicks, 3);

    // Switching on again counts from then; changing the interval too.
    window.splash.setEnabled(false);
    clock.advanceTicks(30);
    window.splash.setEnabled(true);
    clock.advanceTicks(25);
    EXPECT_EQ(window.splashTicks, 3);
    clock.advanceTicks(1);
    EXPECT_EQ(window.splashTicks, 4);
    window.never.setInterval(1);
    clock.advanceTicks(1);
    EXPECT_EQ(window.neverTicks, 1);
    EXPECT_THROW(window.never.setInterval(-1), rt::RuntimeError);
}

class SelfStopper : public forms::Form {
public:
    forms::Timer Timer1{this, 1, true};
    forms::Timer Timer2{this, 1, true};
    int first = 0, second = 0;
    SelfStopper() {
        // The first switches the second off before its turn in the same tick.
        Timer1.Timer = [this] {
            ++first;
            Timer2.setEnabled(false);
        };
        Timer2.Timer = [this] { ++second; };
    }
};

TEST_F(FormsTest, ATimerSwitchedOffByAnotherHandlerDoesNotTick) {
    forms::ManualClock clock;
    auto& window = forms::the<SelfStopper>();
    clock.advanceTicks(3);
    EXPECT_EQ(window.first, 3);
    EXPECT_EQ(window.second, 0);
}

TEST_F(FormsTest, AnUnloadedWindowsTimersStop) {
    forms::ManualClock clock;
    auto& window = forms::the<TimerWindow>();
    clock.advanceTicks(2);
    int* ticks = &window.fastTicks;
    EXPECT_EQ(*ticks, 2);
    forms::Unload(window);
    clock.advanceTicks(2);  // the object is still there until the loop runs
    EXPECT_EQ(*ticks, 2);
}

// A timer whose handler opens a real message box; another timer of the window keeps ticking
// inside it, the first never re-enters.
class BoxWindow : public forms::Form {
public:
    forms::Timer boxer{this, 1, true};
    forms::Timer counter{this, 1, true};
    int boxerEntries = 0;
    int boxerDepth = 0;
    int maxBoxerDepth = 0;
    int counterTicks = 0;
    BoxWindow() {
        boxer.Timer = [this] {
            ++boxerEntries;
            maxBoxerDepth = std::max(maxBoxerDepth, ++boxerDepth);
            if (boxerEntries == 1) forms::MsgBox("Please click Requried Channels");
            --boxerDepth;
        };
        counter.Timer = [this] { ++counterTicks; };
    }
};

TEST_F(FormsTest, TimersKeepTickingWhileAMessageBoxIsOpenWithoutReentering) {
    rt::setMsgBoxResponder({});  // a real box with its own event loop
    auto& window = forms::the<BoxWindow>();
    int ticksSeenInsideBox = -1;
    int ticksWhenOpen = -1;
    // Answers the box from inside its event loop once the counter has ticked 12 times under it
    // (a busy machine may take a while), or after ten seconds so that the test cannot hang.
    QElapsedTimer limit;
    limit.start();
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (ticksWhenOpen < 0) ticksWhenOpen = window.counterTicks;
        if (window.counterTicks - ticksWhenOpen < 12 && limit.elapsed() < 10000) return;
        ticksSeenInsideBox = window.counterTicks - ticksWhenOpen;
        box->accept();
        answer.stop();
    });
    answer.start();

    while (ticksSeenInsideBox < 0 && limit.elapsed() < 15000) QTest::qWait(10);
    ASSERT_GE(ticksSeenInsideBox, 0) << "the box never opened or never closed";
    EXPECT_GE(ticksSeenInsideBox, 12);
    EXPECT_EQ(window.maxBoxerDepth, 1);  // never re-entered while the box was open
    // And ticks again once it closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.boxerEntries > 1; }, 5000));
}

TEST(SystemTimer, RealTicksFollowTheSixtyFourHertzGrid) {
    // Each clock reading is bracketed by tick readings, so a busy machine that stops the thread
    // between two readings widens the range instead of breaking it.
    const int64_t beforeStart = forms::systemTicks();
    QElapsedTimer elapsed;
    elapsed.start();
    const int64_t afterStart = forms::systemTicks();
    QTest::qWait(250);
    const int64_t beforeEnd = forms::systemTicks();
    const double expected = elapsed.elapsed() / forms::SystemTickMs;
    const int64_t afterEnd = forms::systemTicks();
    EXPECT_GE(expected, static_cast<double>(beforeEnd - afterStart) - 1.0);
    EXPECT_LE(expected, static_cast<double>(afterEnd - beforeStart) + 1.0);
    EXPECT_GT(expected, 10.0);
}

}  // namespace

namespace {

class MenuWindow : public forms::Form {
public:
    forms::Menu tray{this, "Systray"};
    forms::Menu restore{&tray, "Restore"};
    forms::Timer counter{this, 1, true};
    int ticks = 0;
    MenuWindow() {
        tray.setVisible(false);
        counter.Timer = [this] { ++ticks; };
    }
};

TEST_F(FormsTest, TimersKeepTickingWhileAPopupMenuIsOpen) {
    auto& window = forms::the<MenuWindow>();
    window.Show();
    int ticksInside = -1;
    // Closes the menu once the counter has ticked 8 times under it (a busy machine may take a
    // while), or after ten seconds so that the test cannot hang.
    QElapsedTimer limit;
    limit.start();
    QTimer closer;
    closer.setInterval(20);
    const int before = window.ticks;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup && limit.elapsed() < 10000) return;
        if (window.ticks - before < 8 && limit.elapsed() < 10000) return;
        ticksInside = window.ticks;
        closer.stop();
        if (popup) popup->close();
    });
    closer.start();
    window.PopupMenu(window.tray);  // waits until the menu closes
    ASSERT_GE(ticksInside, 0);
    EXPECT_GE(ticksInside - before, 8);
}

}  // namespace
