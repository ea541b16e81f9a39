#include "media/mpv_engine.h"
#include "media/media_testing.h"
#include "media_test_support.h"
#include "runtime/end.h"
#include "runtime/numeric_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The numeric locale is the program's to set, once, before any thread runs: a player made while
// other players' threads run must not touch it. With it set, libmpv starts.
TEST(MpvEngine, LeavesTheProcessNumericLocaleAlone) {
    media::testing::setAudioOutput("null");
    if (!std::setlocale(LC_NUMERIC, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale on this machine";
    {
        media::MpvEngine engine(media::EngineSettings{});
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
    }
    rt::useDecimalPointNumbers();
    media::MpvEngine engine(media::EngineSettings{});
    EXPECT_TRUE(engine.available());
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    media::testing::setAudioOutput({});
}

// The program may end while a player plays (libmpv's threads still call back) or while one is
// being shut down on its background thread: from main (static objects destroyed, exit handlers
// run) or by End (neither). Either way the process must end cleanly, with no crash and no
// sanitizer report.
TEST(MpvEngine, TheProgramEndsCleanlyWhilePlayersPlayOrShutDown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a child of its own, started afresh
    enum class Ending { ReturnFromMain, End };
    const auto endWhilePlaying = [](Ending ending, bool disposeFirst) {
        media::testing::setAudioOutput("null");
        auto engine = std::make_unique<media::MpvEngine>(media::EngineSettings{});
        engine->load(media_testing::fixture("tone3s.mp3"), false);
        if (!media_testing::waitFor([&] { return engine->state().playbackStarted; })) {
            std::fprintf(stderr, "the fixture never played\n");
            std::_Exit(3);
        }
        if (disposeFirst)
            engine.reset();  // its shutdown starts on a thread of its own
        else
            static_cast<void>(engine.release());  // still playing when the program ends
        if (ending == Ending::End) rt::End();
        std::exit(0);  // what returning from main does
    };
    for (const bool disposeFirst : {false, true}) {
        SCOPED_TRACE(disposeFirst ? "shutting down" : "playing");
        EXPECT_EXIT(endWhilePlaying(Ending::ReturnFromMain, disposeFirst), ::testing::ExitedWithCode(0), "");
        EXPECT_EXIT(endWhilePlaying(Ending::End, disposeFirst), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
