#pragma once
// The About window's tests: the program's folder at the built program's, the slider library
// registered and an in-memory mixer in place of the sound card (the Tamil window, whose icon the
// About window takes, makes the one and opens the other), message boxes, End, the shell's open
// calls and the ways to other subsystems' windows caught, no window loaded at the start or the
// end, and helpers that look at what the window has drawn and act from inside its snow loop.
#include "forms/forms.h"
#include "navigation_recorder.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "system/shell/shell_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace about_testing {

constexpr QRgb WhitePixel = 0xFFFFFFFF;
constexpr QRgb RedPixel = 0xFFFF0000;
constexpr QRgb BlackPixel = 0xFF000000;

inline int countPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

// White pixels lying directly on a red one, in the rows [top, bottom] of the red.
inline int snowOnRed(const QImage& image, int top, int bottom) {
    int count = 0;
    for (int y = std::max(top, 1); y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == RedPixel && image.pixel(x, y - 1) == WhitePixel;
    return count;
}

// Watches from the event loop, every few milliseconds; while the snow loop runs this is inside
// its once-per-frame message processing. When `condition` holds, or the deadline has passed,
// it asks the window to close (as its Close box does) and keeps a copy of what was drawn then.
// Should the loop still run long after that while this watcher lives, the test could never
// end: it stops the process.
class CloseWhen {
public:
    CloseWhen(forms::Form& window, std::function<bool()> condition, int deadlineMs = 20000)
        : window_(window), condition_(std::move(condition)), deadline_(deadlineMs) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
        timer_.start();
    }

    bool met = false;  // the condition held before the deadline
    bool closed = false;
    QImage drawnAtClose;

private:
    void check() {
        if (closed) {
            if (hangGuard_.hasExpired()) {
                std::fprintf(stderr, "The snow loop did not end after its window closed\n");
                std::abort();
            }
            return;
        }
        met = condition_();
        if (!met && !deadline_.hasExpired()) return;
        closed = true;
        hangGuard_ = QDeadlineTimer(30000);
        window_.widget()->close();
        drawnAtClose = window_.image().copy();
    }

    forms::Form& window_;
    std::function<bool()> condition_;
    QDeadlineTimer deadline_;
    QDeadlineTimer hangGuard_;
    QTimer timer_;
};

// Lets the event loop run until `done` holds or the time is up; whether it holds.
inline bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    if (done()) return true;
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || deadline.hasExpired()) loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

}  // namespace about_testing

class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        testing_support::registerSylvaneForTests();
        forms::setLastWindowUnloadedHandler([this] { ++programEnds; });
    }

    void TearDown() override {
        forms::destroyAllWindows();
        forms::setLastWindowUnloadedHandler({});
        QCoreApplication::processEvents();
    }

    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    sys::testing::ShellRecorder shell;
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;  // the Tamil window opens the mixer at Load
    int programEnds = 0;
};
