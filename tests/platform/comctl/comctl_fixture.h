#pragma once
// Every case starts and ends with no window loaded, boxes and End caught, and the drive scan and
// the open dialog on their real sources.
#include "comctl/common_dialog.h"
#include "comctl/drives_testing.h"
#include "forms/forms.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

class ComctlTest : public ::testing::Test {
protected:
    void TearDown() override {
        forms::destroyAllWindows();
        comctl::setOpenDialogResponder({});
        comctl::setDriveSources({});
        QCoreApplication::processEvents();
    }

    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
};

using testing_support::errorOf;
