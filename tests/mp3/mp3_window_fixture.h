#pragma once
// Every case of the MP3 player's windows starts and ends with no window loaded, the program's
// folder at the built program's (its pictures), the real slider library registered, sound going
// to libmpv's null output, an in-memory mixer device in place of the sound card, the clock driven
// by hand, message boxes, End and the navigation entries caught, the open dialog and the drive
// scan on their real sources, and a temporary folder for the songs.
#include "comctl/common_dialog.h"
#include "comctl/drives_testing.h"
#include "forms/forms.h"
#include "media/media_testing.h"
#include "mp3_files.h"
#include "navigation_recorder.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

class Mp3WindowTest : public mp3test::TempFolder {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        testing_support::registerSylvaneForTests();
        media::testing::setAudioOutput("null");
        ASSERT_TRUE(mp3test::haveProgram("ffmpeg")) << "ffmpeg is part of the set-up";
    }

    void TearDown() override {
        forms::destroyAllWindows();
        comctl::setOpenDialogResponder({});
        comctl::setDriveSources({});
        media::testing::setAudioOutput({});
        QCoreApplication::processEvents();
    }

    // A song of `seconds` in the case's folder (made once per name).
    QString song(const QString& name, int seconds = 3) {
        const QString file = path(name);
        if (!QFile::exists(file)) {
            EXPECT_TRUE(mp3test::encodeTone(file, seconds));
        }
        return file;
    }

    // The song with an ID3v1 tag appended.
    QString taggedSong(const QString& name, const QByteArray& trailer, int seconds = 3) {
        const QString file = song(name, seconds);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::Append));
        out.write(trailer);
        return file;
    }

    // Runs the event loop until `done` holds; false after `seconds` (a bound against hangs only).
    template <typename Predicate>
    static bool waitFor(Predicate done, int seconds = 20) {
        QDeadlineTimer deadline(seconds * 1000);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        return true;
    }

    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;  // every player window opens the mixer at Load
};

using testing_support::errorOf;
