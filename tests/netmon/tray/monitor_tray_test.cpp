// The network monitor's icon in a real notification area (wmsystemtray on the run's own Xvfb),
// clicked with xdotool as a user would: hidden to the tray, brought back in front by a left click
// or a double click, and Exit taking the icon away while a player window stays. (The tray menu's
// items are tested with the test notification area: a real right click's menu does not yet stay
// open reliably here.)
#include "child_process.h"
#include "event_wait.h"
#include "frmInterfaces.h"
#include "ip_helper_fixture.h"
#include "runtime/program.h"
#include "tray_display.h"
#include "x_windows.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;
using tray_test::XWindowId;

class PlayerStandIn : public forms::Form {
public:
    PlayerStandIn() {
        setCaption("TUNEWELL");
        setClientSize(9000, 9000);
        setStartUpPosition(forms::StartCenterScreen);
    }
};

using tray_test::waitUntil;

std::string hex(XWindowId id) { return "0x" + QString::number(qulonglong(id), 16).toStdString(); }

class MonitorInTray : public netmon_test::BuiltTable {
protected:
    void SetUp() override {
        BuiltTable::SetUp();
        tray_ = tray_test::currentTrayDisplay();
        if (!tray_ || !tray_->ready())
            GTEST_SKIP() << "no real notification area: " << (tray_ ? tray_->whyNot() : "none was started");
        ASSERT_TRUE(waitUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
        ASSERT_TRUE(waitUntil([this] { return trayIsEmpty(); })) << "the tray holds icons before the test";
        rt::setAppPath(TUNEWELL_BIN_DIR);
        forms::setLastWindowUnloadedHandler([this] { ++programEnds; });
        rows = {netmon_test::namedRow("eth0", 2)};
    }
    void TearDown() override {
        forms::destroyAllWindows();
        forms::setLastWindowUnloadedHandler({});
        QCoreApplication::processEvents();
        BuiltTable::TearDown();
    }

    bool trayIsEmpty() const {
        const auto windows = tray_test::windowsBelow(tray_->display(), tray_->trayWindow());
        return windows && windows->empty();
    }

    // The visible window the tray embedded for the one icon there, or 0 when none comes.
    XWindowId embeddedIcon() const {
        XWindowId found = 0;
        waitUntil([&] {
            for (const auto& window : tray_test::windowsBelow(tray_->display(), tray_->trayWindow())
                                          .value_or(std::vector<tray_test::XWindowLine>{}))
                if (tray_test::isViewable(tray_->display(), window.id)) found = window.id;
            return found != 0;
        });
        return found;
    }

    bool xdotool(const std::vector<std::string>& args) const {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        return tray_test::runForOutput(argv, 5s).has_value();
    }

    bool viewable(const forms::Form& window) const {
        return tray_test::isViewable(tray_->display(), XWindowId(window.widget()->winId()));
    }

    // Shown, in the normal state, in front with the keyboard focus, as X sees it too.
    bool restoredInFront(const frmInterfaces& window) const {
        return window.Visible() && window.WindowState() == forms::StateNormal &&
               QApplication::activeWindow() == window.widget() && viewable(window);
    }

    const tray_test::TrayDisplay* tray_ = nullptr;
    int programEnds = 0;
};

TEST_F(MonitorInTray, HiddenToTheTrayAndBackInFrontByLeftClickOrDoubleClick) {
    frmInterfaces& monitor = forms::the<frmInterfaces>();
    PlayerStandIn& player = forms::the<PlayerStandIn>();
    const XWindowId icon = embeddedIcon();
    ASSERT_NE(icon, 0u) << "the tray never embedded the monitor's icon";

    const struct {
        const char* what;
        std::vector<std::string> clicks;
    } restores[] = {
        {"left click", {"click", "1"}},
        {"double click", {"click", "--repeat", "2", "--delay", "60", "1"}},
    };
    for (const auto& restore : restores) {
        QTest::mouseClick(monitor.cmdHide.widget(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !viewable(monitor); })) << "hidden before the " << restore.what;
        EXPECT_FALSE(monitor.Visible());
        // Another window takes the front meanwhile.
        player.Show();
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == player.widget(); }));
        EXPECT_EQ(embeddedIcon(), icon) << "the icon stays in the tray";

        std::vector<std::string> args{"mousemove", "--window", hex(icon), "5", "5"};
        args.insert(args.end(), restore.clicks.begin(), restore.clicks.end());
        ASSERT_TRUE(xdotool(args));
        EXPECT_TRUE(waitUntil([&] { return restoredInFront(monitor); })) << restore.what;
    }
}

TEST_F(MonitorInTray, ExitRemovesTheIconWhileAPlayerWindowStays) {
    PlayerStandIn& player = forms::the<PlayerStandIn>();
    player.Show();
    frmInterfaces& monitor = forms::the<frmInterfaces>();
    ASSERT_NE(embeddedIcon(), 0u);
    ASSERT_TRUE(waitUntil([&] { return viewable(monitor); }));
    // A place in the window, which the X server turns into a place on the screen when the click
    // comes: where a window manager put the window, Qt may hear a moment later.
    const QPoint exit = monitor.cmdExit.widget()->mapTo(monitor.widget(), monitor.cmdExit.widget()->rect().center());
    ASSERT_TRUE(xdotool({"mousemove", "--window", hex(XWindowId(monitor.widget()->winId())), std::to_string(exit.x()),
                         std::to_string(exit.y()), "click", "1"}));
    EXPECT_TRUE(waitUntil([] { return !forms::isLoaded<frmInterfaces>(); }));
    EXPECT_TRUE(waitUntil([&] { return trayIsEmpty(); })) << "the icon stays in the tray";
    EXPECT_TRUE(viewable(player));
    EXPECT_EQ(programEnds, 0);
}

// The restore raced the window manager's own reports of the minimize: twenty rounds of "&Hide" and
// a left click on the icon each bring the window back on the screen in the normal state.
TEST_F(MonitorInTray, EveryLeftClickOfTwentyInARowBringsTheWindowBack) {
    frmInterfaces& monitor = forms::the<frmInterfaces>();
    const XWindowId icon = embeddedIcon();
    ASSERT_NE(icon, 0u) << "the tray never embedded the monitor's icon";
    ASSERT_TRUE(waitUntil([&] { return restoredInFront(monitor); })) << "Load shows the window in front";

    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTest::mouseClick(monitor.cmdHide.widget(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !viewable(monitor); })) << "hidden to the tray";
        EXPECT_EQ(monitor.WindowState(), forms::StateMinimized);
        ASSERT_TRUE(xdotool({"mousemove", "--window", hex(icon), "5", "5", "click", "1"}));
        ASSERT_TRUE(waitUntil([&] {
            return monitor.Visible() && monitor.WindowState() == forms::StateNormal && viewable(monitor);
        })) << "state "
            << monitor.WindowState() << ", shown " << monitor.Visible() << ", on the screen " << viewable(monitor);
    }
}

}  // namespace
