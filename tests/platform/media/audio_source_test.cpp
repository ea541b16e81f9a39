#include "media/audio_source.h"
#include "media/media_testing.h"
#include "media_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace media;
using media_testing::fixture;
using media_testing::waitFor;

namespace {

// The volume as libmpv itself reports it back, not as they were asked for.
TEST(AudioSource, LibmpvTakesTheVolume) {
    media::testing::setAudioOutput("null");
    AudioSource source(/*keepOpen=*/true);
    source.setVolume(37.5);
    source.open(classifyAddress(fixture("tone3s.mp3")), false);
    ASSERT_TRUE(source.settle(std::chrono::seconds(10)));  // only against a hang
    EXPECT_TRUE(waitFor([&] { return std::abs(source.engineState().volume - 37.5) < 0.01; }, 15000));
    source.setVolume(80);
    EXPECT_TRUE(waitFor([&] { return std::abs(source.engineState().volume - 80) < 0.01; }, 15000));
    media::testing::setAudioOutput({});
}

}  // namespace
