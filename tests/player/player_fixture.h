#pragma once
// A player-window case: the program's folder at the built program's, the real slider library
// registered, the clock driven by hand, message boxes and End caught, the navigation entries
// recorded, an in-memory mixer device in place of the sound card, and no window loaded at the
// start or the end.
#include "forms/forms.h"
#include "navigation_recorder.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

class PlayerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        testing_support::registerSylvaneForTests();
    }

    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }

    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;  // every player window opens the mixer at Load
};
