#pragma once
// Cases on the Telugu, Malayalam and Kannada windows, with the Tamil window beside them: the
// real slider library registered, an in-memory mixer device, the clock driven by hand, message boxes and End caught,
// and the navigation entries recorded, the Tamil icon read from the real Tamil window as the program does.
// RegionalStreamTest adds the tests' own network (only loopback), the tests' hosts file and the loopback radio of
// regional_streams.h.
#include "Afm.h"
#include "KannadaStations.h"
#include "MalayalamStations.h"
#include "Malfm.h"
#include "Tafm.h"
#include "TeluguStations.h"
#include "forms/forms.h"
#include "kanna.h"
#include "media/media_testing.h"
#include "navigation_recorder.h"
#include "private_network.h"
#include "regional_streams.h"
#include "runtime/program.h"
#include "station_hosts.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

class RegionalWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        testing_support::registerSylvaneForTests();
        windows.forward.tamilWindowIcon = [] { return forms::the<Tafm>().Icon(); };
    }

    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }

    // A left click at a point of the station frame (twips from its top-left corner), delivered
    // to whatever the window has there, as the user makes it.
    static void clickInFrame(StationWindow& w, int x, int y) {
        const QPoint at = w.file.widget()->mapTo(w.widget(), QPoint(x / 15, y / 15));
        QWidget* target = w.widget()->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(w.widget(), at));
    }

    // A left click in the middle of the named station's button.
    static void clickStation(StationButtons& stations, const char* name) {
        comctl::KestrelButton* button = stations.button(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button->widget(), Qt::LeftButton, Qt::NoModifier, button->widget()->rect().center());
    }

    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;  // the windows open the mixer at Load
};

class RegionalStreamTest : public RegionalWindowTest {
protected:
    void SetUp() override {
        RegionalWindowTest::SetUp();
        if (!station_testing::privateHostsProblem().isEmpty())
            GTEST_SKIP() << station_testing::privateHostsProblem().toStdString();
        QString reason;
        if (!station_testing::enterPrivateNetwork(&reason)) GTEST_SKIP() << reason.toStdString();
        media::testing::setAudioOutput("null");
        ASSERT_TRUE(server.start(&reason)) << reason.toStdString();
    }

    void TearDown() override {
        RegionalWindowTest::TearDown();
        media::testing::setAudioOutput({});
    }

    // Lets the players work and the windows' timers tick, one system tick at a time, until
    // `done` holds; false after `ms` (a bound against hangs, not a speed claim).
    template <typename Done>
    bool tickUntil(Done done, int ms = 20000) {
        return station_testing::waitFor(
            done, [this] { clock.advanceTicks(1); }, ms);
    }

    testing_support::StreamServer server{station_testing::regionalStreamSetup()};
};
