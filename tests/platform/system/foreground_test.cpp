/*
 * Checks that sys::SetForegroundWindow, given a handle from rt::handleOf, activates the top-level
 * window holding that widget and answers 1, and that it answers 0 for a destroyed widget's handle
 * or for handle 0.
 */
#include "system/tray/foreground.h"
#include "test_support.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SetForegroundWindow, ActivatesTheWindowOfAWindowOrControl) {
    QWidget monitor, player;
    QWidget* button = new QWidget(&monitor);
    monitor.show();
    player.show();
    player.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &player);

    // The button is a child widget, so its handle has to lead to its top-level window, monitor.
    EXPECT_EQ(sys::SetForegroundWindow(rt::handleOf(button)), 1);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &monitor);
}

TEST(SetForegroundWindow, UnknownOrDestroyedWindowsFail) {
    auto window = std::make_unique<QWidget>();
    const rt::Hwnd handle = rt::handleOf(window.get());
    window.reset();
    EXPECT_EQ(sys::SetForegroundWindow(handle), 0);
    EXPECT_EQ(sys::SetForegroundWindow(0), 0);
}

}  // namespace
