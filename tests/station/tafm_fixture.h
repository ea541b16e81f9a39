#pragma once
// A Tamil-window case with real streams: its own network (only loopback), the tests' hosts file
// (every station host is 127.0.0.1), the loopback radio of station_streams.h running, the real
// slider library registered, the players sounding into the null output, an in-memory mixer device
// in place of the sound card, the clock driven by hand, message boxes and End caught, and the
// navigation entries recorded.
#include "Tafm.h"
#include "TamilStations.h"
#include "forms/forms.h"
#include "media/media_testing.h"
#include "navigation_recorder.h"
#include "private_network.h"
#include "runtime/program.h"
#include "station_hosts.h"
#include "station_streams.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

class TafmTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        testing_support::registerSylvaneForTests();
        if (!station_testing::privateHostsProblem().isEmpty())
            GTEST_SKIP() << station_testing::privateHostsProblem().toStdString();
        QString reason;
        if (!station_testing::enterPrivateNetwork(&reason)) GTEST_SKIP() << reason.toStdString();
        media::testing::setAudioOutput("null");
        ASSERT_TRUE(server.start(&reason)) << reason.toStdString();
    }

    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
        media::testing::setAudioOutput({});
    }

    Tafm& shownWindow() {
        Tafm& w = forms::the<Tafm>();
        w.Show();
        return w;
    }

    // A left click in the middle of the station's button, as the user makes it.
    static void clickStation(Tafm& w, const char* name) {
        comctl::KestrelButton* button = w.stations.button(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button->widget(), Qt::LeftButton, Qt::NoModifier, button->widget()->rect().center());
    }

    // Lets the players work and the window's timers tick, one system tick at a time, until
    // `done` holds; false after `ms` (a bound against hangs, not a speed claim).
    template <typename Done>
    bool tickUntil(Done done, int ms = 20000) {
        return station_testing::waitFor(
            done, [this] { clock.advanceTicks(1); }, ms);
    }

    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;  // the window opens the mixer at Load
    testing_support::StreamServer server{station_testing::tamilStreamSetup()};
};
