// The fill slider's arithmetic: clamping and rounding of assigned values, the fill for a value,
// the value a mouse position or a key asks for.
#include "zzslider/slider_rules.h"

#include "runtime/errors.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace sliderrules;

TEST(SliderValue, ClampsThenRoundsHalfToEven) {
    const struct {
        float in, min, max;
        int16_t places;
        float out;
    } cases[] = {
        {150, 0, 100, 0, 100},
        {-5, 0, 100, 0, 0},
        {2.5f, 0, 100, 0, 2},
        {3.5f, 0, 100, 0, 4},
        {-2.5f, -10, 10, 0, -2},
        {-3.5f, -10, 10, 0, -4},
        {0.25f, 0, 100, 1, 0.2f},
        {0.35f, 0, 100, 1, 0.4f},
        {0.15f, 0, 100, 1, 0.2f},
        {1.26f, 0, 100, 1, 1.3f},
        {99.995f, 0, 1000, 2, 100},
        {1.0005f, 0, 10, 3, 1},
        {0.004f, 0, 1, 2, 0},
        {0.005f, 0, 1, 2, 0},
        {0.0051f, 0, 1, 2, 0.01f},
        {1e-7f, 0, 1, 2, 0},
        {33.333f, 0, 100, 5, 33.333f},
        {1234567, 0, 2e6f, 0, 1234567},
        {100.5f, 0, 100, 0, 100},  // clamped first, so nothing to round
        // Crossed bounds: below the lower one wins over above the upper one; from the lower
        // bound on, only the upper test holds.
        {5, 10, 0, 0, 10},
        {-3, 10, 0, 0, 10},
        {10, 10, 0, 0, 0},
        {20, 10, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assignedValue(c.in, c.min, c.max, c.places), c.out)
            << c.in << " in " << c.min << ".." << c.max << " to " << c.places << " places";
}

TEST(SliderValue, NegativePlacesAreAnInvalidCall) {
    try {
        roundToPlaces(1.5f, -1);
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(SliderFill, FollowsTheValueInBothStyles) {
    const FillRect start{0, 0, 255, 615};
    const auto horizontal = fillFor(50, 0, 100, Horizontal, 1500, 600, start);
    ASSERT_TRUE(horizontal);
    EXPECT_FLOAT_EQ(horizontal->left, 0);
    EXPECT_FLOAT_EQ(horizontal->width, 750);
    EXPECT_FLOAT_EQ(horizontal->height, 600);

    const auto vertical = fillFor(75, 0, 100, Vertical, 600, 1500, start);
    ASSERT_TRUE(vertical);
    EXPECT_FLOAT_EQ(vertical->width, 600);
    EXPECT_FLOAT_EQ(vertical->top, 375);
    EXPECT_FLOAT_EQ(vertical->height, 1125);

    const auto offset = fillFor(30, 20, 70, Horizontal, 1000, 300, start);  // ratio 0.2
    ASSERT_TRUE(offset);
    EXPECT_FLOAT_EQ(offset->width, 200);

    // An empty range leaves an empty fill; a crossed range or an unknown style has no layout.
    const auto empty = fillFor(0, 0, 0, Vertical, 600, 1500, start);
    ASSERT_TRUE(empty);
    EXPECT_FLOAT_EQ(empty->top, 1500);
    EXPECT_FLOAT_EQ(empty->height, 0);
    EXPECT_FALSE(fillFor(10, 10, 0, Horizontal, 1500, 600, start));
    EXPECT_FALSE(fillFor(50, 0, 100, 2, 1500, 600, start));
}

TEST(SliderMouse, PositionsGiveValuesInBothStyles) {
    const TrackMetrics wide{1500, 600, 0, 15, 15};
    const TrackMetrics tall{600, 1500, 0, 15, 15};
    const struct {
        int32_t style;
        float x, y;
        std::optional<float> value;
    } cases[] = {
        {Horizontal, 750, 100, 50.0f},
        {Horizontal, 10, 100, 0.0f},
        {Horizontal, 15, 100, 0.0f},
        {Horizontal, -300, 100, 0.0f},
        {Horizontal, 1600, 100, 100.0f},
        {Horizontal, 1500, 100, 100.0f},
        {Horizontal, 16, 100, 100 * 16 / 1500.0f},
        {Vertical, 100, 375, 75.0f},
        {Vertical, 100, 1600, 0.0f},
        {Vertical, 100, -30, 100.0f},
        {Vertical, 100, 0, 100.0f},
        {Vertical, 100, 1500, 0.0f},
        {Vertical, 100, 10, std::nullopt},
        {Vertical, 100, 15, std::nullopt},  // the first pixel row
        {2, 750, 375, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = mouseValue(c.style, c.x, c.y, c.style == Vertical ? tall : wide, 0, 100);
        EXPECT_EQ(got.has_value(), c.value.has_value()) << c.style << " at " << c.x << ", " << c.y;
        if (got && c.value) {
            EXPECT_FLOAT_EQ(*got, *c.value) << c.style << " at " << c.x << ", " << c.y;
        }
    }
    // An offset range maps onto the same positions.
    EXPECT_FLOAT_EQ(*mouseValue(Horizontal, 750, 0, wide, -50, 50), 0);
    EXPECT_FLOAT_EQ(*mouseValue(Vertical, 0, 1200, tall, 10, 20), 12);
}

TEST(SliderKeys, ArrowsTakeTheSmallStepPageKeysTheLargeOne) {
    const struct {
        int key;
        std::optional<float> value;
    } cases[] = {
        {Up, 12},      {Right, 12},        {Down, 8},          {Left, 8},          {PageUp, 15},
        {PageDown, 5}, {13, std::nullopt}, {36, std::nullopt}, {65, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(keyValue(c.key, 10, 2, 5), c.value) << c.key;
    EXPECT_EQ(keyValue(Up, 10, 0, 5), 10.0f);  // a step of 0 still asks for the same value
}

}  // namespace
