#include "system/system_menu.h"
#include "test_support.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace sys;

// The desktop asks the window to close (its title bar's close button, the close key): the
// close event reaches the window's native window from outside, as the window manager's does.
void closeFromTheDesktop(QWidget& window) {
    ASSERT_NE(window.windowHandle(), nullptr);
    QCloseEvent request;
    QCoreApplication::sendEvent(window.windowHandle(), &request);
}

// What a station window does at Load: drop the last two items (Close and the separator above).
void removeCloseItem(rt::Hwnd window) {
    const HMENU menu = GetSystemMenu(window, 0);
    ASSERT_NE(menu, 0u);
    const int32_t n = GetMenuItemCount(menu);
    ASSERT_EQ(n, 7);
    EXPECT_EQ(RemoveMenu(menu, uint32_t(n - 1), MF_BYPOSITION | MF_REMOVE), 1);
    EXPECT_EQ(RemoveMenu(menu, uint32_t(n - 2), MF_BYPOSITION | MF_REMOVE), 1);
    EXPECT_EQ(DrawMenuBar(window), 1);
    EXPECT_EQ(GetMenuItemCount(menu), 5);
}

TEST(SystemMenu, WindowWithoutCloseItemHasNoCloseButtonAndStaysOpen) {
    QWidget window;
    window.show();
    removeCloseItem(rt::handleOf(&window));

    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window.isVisible()) << "changing the frame must not hide a shown window";

    closeFromTheDesktop(window);
    EXPECT_TRUE(window.isVisible());

    EXPECT_TRUE(window.close()) << "the program itself can still close it";
    EXPECT_FALSE(window.isVisible());
}

TEST(SystemMenu, OtherWindowsStillClose) {
    QWidget station, mp3;
    station.show();
    mp3.show();
    removeCloseItem(rt::handleOf(&station));
    closeFromTheDesktop(mp3);
    EXPECT_FALSE(mp3.isVisible());
    EXPECT_TRUE(station.isVisible());
}

TEST(SystemMenu, RevertBringsCloseBack) {
    QWidget window;
    window.show();
    const rt::Hwnd handle = rt::handleOf(&window);
    const HMENU menu = GetSystemMenu(handle, 0);
    EXPECT_EQ(GetSystemMenu(handle, 0), menu) << "one menu per window";
    EXPECT_EQ(RemoveMenu(menu, SC_CLOSE, MF_BYCOMMAND), 1);
    EXPECT_EQ(RemoveMenu(menu, SC_CLOSE, MF_BYCOMMAND), 0) << "already gone";
    closeFromTheDesktop(window);
    EXPECT_TRUE(window.isVisible());

    EXPECT_EQ(GetSystemMenu(handle, 1), 0u);
    EXPECT_EQ(GetMenuItemCount(menu), 7);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    closeFromTheDesktop(window);
    EXPECT_FALSE(window.isVisible());
}

TEST(SystemMenu, BadHandlesAndPositions) {
    auto window = std::make_unique<QWidget>();
    QWidget* child = new QWidget(window.get());
    const rt::Hwnd handle = rt::handleOf(window.get());
    EXPECT_EQ(GetSystemMenu(0, 0), 0u);
    EXPECT_EQ(GetSystemMenu(rt::handleOf(child), 0), 0u) << "a control has no system menu";
    EXPECT_EQ(GetMenuItemCount(0), -1);
    EXPECT_EQ(RemoveMenu(0, 0, MF_BYPOSITION), 0);
    EXPECT_EQ(DrawMenuBar(0), 0);

    const HMENU menu = GetSystemMenu(handle, 0);
    EXPECT_EQ(RemoveMenu(menu, 7, MF_BYPOSITION), 0);
    EXPECT_EQ(RemoveMenu(menu, 0x1234, MF_BYCOMMAND), 0);
    EXPECT_EQ(GetMenuItemCount(menu), 7);

    window.reset();
    EXPECT_EQ(GetMenuItemCount(menu), -1) << "the menu goes with its window";
    EXPECT_EQ(RemoveMenu(menu, 0, MF_BYPOSITION), 0);
}

}  // namespace
