#include "media/mpv_engine.h"
#include "media/mpv_options.h"
#include "runtime/numeric_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// The numeric locale is the program's to set, once, before any thread runs: a player made while
// other players' threads run must not touch it. With it set, libmpv starts.
TEST(MpvEngine, LeavesTheProcessNumericLocaleAlone) {
    media::setAudioOutputForTests("null");
    if (!std::setlocale(LC_NUMERIC, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale on this machine";
    {
        media::MpvEngine engine(media::EngineSettings{});
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
    }
    rt::useDecimalPointNumbers();
    media::MpvEngine engine(media::EngineSettings{});
    EXPECT_TRUE(engine.available());
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    media::setAudioOutputForTests({});
}

}  // namespace
