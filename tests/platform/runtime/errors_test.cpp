/*
 * Checks the run-time error layer and some program facts. raise throws a RuntimeError that carries
 * the error number and its fixed description. runHandler turns an error that escapes the handler
 * into the error box, followed by End. The file also covers the program's title, version and
 * folder, and the two-way mapping between widgets and window handles.
 */
#include "runtime/errors.h"
#include "runtime/end.h"
#include "runtime/handles.h"
#include "runtime/program.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using testing_support::EndCatcher;
using testing_support::MsgBoxRecorder;

TEST(RuntimeErrors, CarryThePlatformNumbersAndDescriptions) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {68, "Device unavailable"},
        {380, "Invalid property value"},
        {382, "Set not supported at runtime"},
        {429, "ActiveX component can't create object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::errorDescription(c.number), c.text);
        try {
            rt::raise(c.number);
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), c.text);
        }
    }
}

TEST(RuntimeErrors, AnUncaughtErrorShowsTheBoxThenEnds) {
    MsgBoxRecorder boxes;
    EndCatcher end;
    bool after = false;
    // The raise leaves the handler at once, so after stays false. runHandler shows one box, then
    // End throws EndSignal; the EndCatcher counts it and the exception still reaches EXPECT_THROW.
    EXPECT_THROW(rt::runHandler([&] {
                     rt::raise(380);
                     after = true;
                 }),
                 rt::EndSignal);
    EXPECT_FALSE(after);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, "Run-time error '380':\n\nInvalid property value");
    EXPECT_EQ(boxes.calls()[0].caption, "TUNEWELL");
    EXPECT_EQ(boxes.calls()[0].flags, 16);
    EXPECT_EQ(end.count(), 1);
}

TEST(RuntimeErrors, AHandlerThatCatchesKeepsTheProgramRunning) {
    MsgBoxRecorder boxes;
    EndCatcher end;
    // The error is caught inside the handler, so it never reaches runHandler: no box is shown and
    // End is not called.
    rt::runHandler([] {
        try {
            rt::raise(6);
        } catch (const rt::RuntimeError&) {}
    });
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(end.count(), 0);
}

TEST(Program, FactsAndFolder) {
    EXPECT_EQ(rt::appTitle(), "TUNEWELL");
    EXPECT_EQ(rt::appVersion().major, 3);
    EXPECT_EQ(rt::appVersion().minor, 0);
    EXPECT_EQ(rt::appVersion().revision, 0);
    QTemporaryDir dir;
    // appPath drops the trailing slash given here. An empty path makes it fall back to the
    // executable's folder.
    rt::setAppPath(dir.path() + "/");
    EXPECT_EQ(rt::appPath(), dir.path());
    rt::setAppPath(QString());
    EXPECT_EQ(rt::appPath(), QCoreApplication::applicationDirPath());
}

}  // namespace

namespace {
TEST(WindowHandles, StableWhileTheWidgetLivesAndGoneAfter) {
    auto* a = new QWidget;
    QWidget b;
    // A live widget keeps one nonzero handle, and each widget gets its own.
    const rt::Hwnd ha = rt::handleOf(a);
    EXPECT_NE(ha, 0);
    EXPECT_EQ(rt::handleOf(a), ha);
    EXPECT_NE(rt::handleOf(&b), ha);
    EXPECT_EQ(rt::widgetOf(ha), a);
    // After deletion the old handle resolves to nullptr instead of to the freed widget. A null
    // widget always has handle 0.
    delete a;
    EXPECT_EQ(rt::widgetOf(ha), nullptr);
    EXPECT_EQ(rt::handleOf(nullptr), 0);
}
}  // namespace
