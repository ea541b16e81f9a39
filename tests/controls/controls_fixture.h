#pragma once
// Every case starts and ends with no window loaded, with message boxes recorded and End caught.
#include "forms/forms.h"
#include "test_support.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

class ControlsTest : public ::testing::Test {
protected:
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();  // unloaded windows go away once the loop is back
    }

    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
};
