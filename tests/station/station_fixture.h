#pragma once
// Every case runs in a network of its own (only loopback; see private_network.h), with the
// program's folder at the built program's, the clock driven by hand, the message boxes, End and
// the shell's open calls caught, an in-memory mixer device in place of the sound card, and no
// window loaded at the start or the end.
#include "Mainmap.h"
#include "forms/forms.h"
#include "loopback_listener.h"
#include "navigation_recorder.h"
#include "private_network.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "system/network/connectivity_testing.h"
#include "system/shell/shell_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

class StationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        QString reason;
        if (!station_testing::enterPrivateNetwork(&reason)) GTEST_SKIP() << reason.toStdString();
        forms::setLastWindowUnloadedHandler([this] { ++programEnds; });
        testing_support::registerSylvaneForTests();
        // The chooser is of this subsystem; the MP3 window is reached through the recorder.
        windows.forward.showRegionChooser = [] { forms::the<Mainmap>().Show(); };
        windows.forward.hideRegionChooser = [] { forms::the<Mainmap>().Hide(); };
    }

    void TearDown() override {
        forms::destroyAllWindows();
        forms::setLastWindowUnloadedHandler({});
        QCoreApplication::processEvents();
    }

    // Points the host of `url` at a loopback server in the given mood (kept until the case ends).
    void redirectHostOf(const QString& url, testing_support::LoopbackListener::Mood mood) {
        redirect.reset();  // a redirect forgets its host when it goes
        server = std::make_unique<testing_support::LoopbackListener>(mood);
        ASSERT_TRUE(server->ok());
        redirect = std::make_unique<sys::testing::HostRedirect>(QUrl(url).host(), server->port());
    }

    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    sys::testing::ShellRecorder shell;
    sys::testing::MemoryMixer card;  // the station windows open the mixer at Load
    testing_support::NavigationRecorder windows;
    int programEnds = 0;
    std::unique_ptr<testing_support::LoopbackListener> server;
    std::unique_ptr<sys::testing::HostRedirect> redirect;
};

// A left click at a pixel of a window's client area.
inline void clickAt(forms::Form& window, QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window.widget(), button, Qt::NoModifier, pixel);
}
