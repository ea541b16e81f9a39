/*
 * Tests the system-menu calls on form windows. GetSystemMenu gives each top-level window one menu
 * of seven items. Removing its close item takes away the close box, and the desktop's close
 * request is then ignored without asking QueryUnload. Reverting brings the close item back. A
 * global counter notes QueryUnload calls, because the windows it counts are destroyed in the test.
 */
#include "system/tray/system_menu.h"
#include "forms/forms.h"
#include "test_support.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace sys;

// How often each window was asked to unload (kept outside the windows, which go away).
struct QueryUnloadCounts {
    int station = 0;
    int mp3 = 0;
};
// Reset in SetUp. Each window adds to the counter its constructor was given.
QueryUnloadCounts asked;

class StationWindow : public forms::Form {
public:
    forms::TextBox wdth1{this, {.left = 120, .top = 240, .width = 975, .height = 285}};
    // Mp3Window passes its own counter, so the two windows' close requests are counted apart.
    explicit StationWindow(int* queryUnloads = &asked.station) {
        setBorderStyle(forms::BorderFixedSingle);
        QueryUnload = [queryUnloads](int&, int) { ++*queryUnloads; };
    }
};

class Mp3Window : public StationWindow {
public:
    Mp3Window() : StationWindow(&asked.mp3) {}
};

class SystemMenu : public ::testing::Test {
protected:
    void SetUp() override { asked = {}; }
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
    testing_support::EndCatcher end;
};

// The desktop asks the window to close (its title bar's close box, the close key): the close
// event reaches the native window from outside, as the window manager's does.
void closeFromTheDesktop(forms::Form& window) {
    // The native window exists only once the form is shown.
    ASSERT_NE(window.widget()->windowHandle(), nullptr);
    QCloseEvent request;
    QCoreApplication::sendEvent(window.widget()->windowHandle(), &request);
    QCoreApplication::processEvents();
}

// What a station window does at Load: drop the last two items (Close and the separator above).
void removeCloseItem(rt::Hwnd window) {
    // A fresh system menu has 7 items.
    const HMENU menu = GetSystemMenu(window, 0);
    ASSERT_NE(menu, 0u);
    const int32_t n = GetMenuItemCount(menu);
    ASSERT_EQ(n, 7);
    // The last item is removed first, so position n - 2 still names the separator: with n = 7 that
    // is position 6, then 5.
    EXPECT_EQ(RemoveMenu(menu, uint32_t(n - 1), MF_BYPOSITION | MF_REMOVE), 1);
    EXPECT_EQ(RemoveMenu(menu, uint32_t(n - 2), MF_BYPOSITION | MF_REMOVE), 1);
    EXPECT_EQ(DrawMenuBar(window), 1);
    EXPECT_EQ(GetMenuItemCount(menu), 5);
}

TEST_F(SystemMenu, WindowWithoutCloseItemHasNoCloseBoxAndStaysOpen) {
    StationWindow& station = forms::the<StationWindow>();
    station.Show();
    removeCloseItem(station.hWnd());

    // The title bar stays. Only the close box goes, and the window stays shown.
    EXPECT_FALSE(station.widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(station.widget()->windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(station.Visible()) << "changing the frame must not hide a shown window";

    closeFromTheDesktop(station);
    EXPECT_TRUE(station.Visible());
    EXPECT_EQ(asked.station, 0);
    EXPECT_TRUE(forms::isLoaded<StationWindow>());
}

TEST_F(SystemMenu, WindowsThatKeepTheirMenuStillClose) {
    StationWindow& station = forms::the<StationWindow>();
    Mp3Window& mp3 = forms::the<Mp3Window>();
    station.Show();
    mp3.Show();
    removeCloseItem(station.hWnd());
    closeFromTheDesktop(mp3);
    EXPECT_EQ(asked.mp3, 1);
    EXPECT_FALSE(forms::isLoaded<Mp3Window>());
    EXPECT_TRUE(station.Visible());
}

TEST_F(SystemMenu, RevertBringsCloseBack) {
    StationWindow& station = forms::the<StationWindow>();
    station.Show();
    const HMENU menu = GetSystemMenu(station.hWnd(), 0);
    // Asking again returns the same handle.
    EXPECT_EQ(GetSystemMenu(station.hWnd(), 0), menu) << "one menu per window";
    EXPECT_EQ(RemoveMenu(menu, SC_CLOSE, MF_BYCOMMAND), 1);
    EXPECT_EQ(RemoveMenu(menu, SC_CLOSE, MF_BYCOMMAND), 0) << "already gone";
    // Removing SC_CLOSE by command has the same effect as removing it by position.
    EXPECT_FALSE(station.closeCommandAvailable());

    // A revert returns 0 and restores all 7 items and the close box, after which the close request
    // unloads the window.
    EXPECT_EQ(GetSystemMenu(station.hWnd(), 1), 0u);
    EXPECT_EQ(GetMenuItemCount(menu), 7);
    EXPECT_TRUE(station.closeCommandAvailable());
    EXPECT_TRUE(station.widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    closeFromTheDesktop(station);
    EXPECT_EQ(asked.station, 1);
    EXPECT_FALSE(forms::isLoaded<StationWindow>());
}

TEST_F(SystemMenu, BadHandlesAndPositions) {
    StationWindow& station = forms::the<StationWindow>();
    QWidget plain;
    EXPECT_EQ(GetSystemMenu(0, 0), 0u);
    // A control's handle and a plain widget's both get 0, the same as handle 0.
    EXPECT_EQ(GetSystemMenu(station.wdth1.hWnd(), 0), 0u) << "a control has no system menu";
    EXPECT_EQ(GetSystemMenu(rt::handleOf(&plain), 0), 0u);
    EXPECT_EQ(GetMenuItemCount(0), -1);
    EXPECT_EQ(RemoveMenu(0, 0, MF_BYPOSITION), 0);
    EXPECT_EQ(DrawMenuBar(0), 0);

    const HMENU menu = GetSystemMenu(station.hWnd(), 0);
    // Positions run 0..6, so 7 is out of range. Neither refused removal changes the count.
    EXPECT_EQ(RemoveMenu(menu, 7, MF_BYPOSITION), 0);
    EXPECT_EQ(RemoveMenu(menu, 0x1234, MF_BYCOMMAND), 0);
    EXPECT_EQ(GetMenuItemCount(menu), 7);

    forms::destroyAllWindows();
    QCoreApplication::processEvents();
    // Once its window is destroyed the handle is dead: the count is -1 and removals fail.
    EXPECT_EQ(GetMenuItemCount(menu), -1) << "the menu goes with its window";
    EXPECT_EQ(RemoveMenu(menu, 0, MF_BYPOSITION), 0);
}

}  // namespace
