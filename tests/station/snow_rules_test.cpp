// The frame rules of the About window's snow on small grids, with random numbers chosen by the
// test (or drawn from a seeded generator for the long run).
#include "snow_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace {

constexpr rt::OleColor White = 0xFFFFFF;
constexpr rt::OleColor Red = 0x0000FF;

// A grid of colours; outside it reads -1, as a window's surface does.
class GridField : public SnowField {
public:
    GridField(int16_t width, int16_t height) : width_(width), height_(height), pixels_(width * height, SnowBlack) {}

    int16_t fieldWidth() const override { return width_; }
    int16_t fieldHeight() const override { return height_; }
    int32_t Point(int x, int y) const override {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
        return static_cast<int32_t>(pixels_[y * width_ + x]);
    }
    void PSet(int x, int y, rt::OleColor color) override {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[y * width_ + x] = color;
    }
    rt::OleColor at(int x, int y) const { return static_cast<rt::OleColor>(Point(x, y)); }
    int count(rt::OleColor color) const { return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), color)); }

private:
    int16_t width_;
    int16_t height_;
    std::vector<rt::OleColor> pixels_;
};

// Random numbers as the test lists them; once the list is used up, 0 (no drift, column 0).
class ScriptedRandom {
public:
    void push(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
    // The two draws of one drift: a column to the right, a column to the left.
    void driftRight() { push({0.5f, 0.0f}); }
    void driftLeft() { push({0.0f, 0.5f}); }
    RandomSource source() {
        return [this] {
            if (values_.empty()) return 0.0f;
            const float value = values_.front();
            values_.pop_front();
            return value;
        };
    }

private:
    std::deque<float> values_;
};

class SnowRules : public ::testing::Test {
protected:
    // One frame over the given flakes; restarts go to the rule's own restart.
    void frame(GridField& field, std::vector<SnowFlake>& flakes) {
        const RandomSource rnd = random.source();
        drawSnowFrame(field, flakes, White, rnd, [&](int16_t& i) {
            ++restarts;
            restartFlake(flakes[i], field.fieldWidth(), rnd);
        });
    }
    void frames(GridField& field, std::vector<SnowFlake>& flakes, int count) {
        for (int i = 0; i < count; ++i) frame(field, flakes);
    }
    // A flake that has been drawn where it stands (as after a frame).
    static SnowFlake flakeAt(int16_t x, int16_t y, int16_t wait = 0) { return {x, y, x, y, wait}; }

    ScriptedRandom random;
    int restarts = 0;
};

TEST_F(SnowRules, AFrameDrawsEveryFlakeThenMovesItOneRowDown) {
    GridField field(5, 5);
    std::vector<SnowFlake> flakes{{2, 0, 0, 0, 3}};
    field.PSet(0, 0, White);

    frame(field, flakes);
    EXPECT_EQ(field.at(0, 0), SnowBlack) << "the previous place is blacked out";
    EXPECT_EQ(field.at(2, 0), White) << "the flake is drawn where it stood";
    EXPECT_EQ(flakes[0].X, 2);
    EXPECT_EQ(flakes[0].Y, 1);
    EXPECT_EQ(flakes[0].OldX, 2);
    EXPECT_EQ(flakes[0].OldY, 0);
    EXPECT_EQ(flakes[0].Wait, 3) << "a fall leaves the wait count alone";

    frame(field, flakes);
    EXPECT_EQ(field.at(2, 0), SnowBlack);
    EXPECT_EQ(field.at(2, 1), White);
    EXPECT_EQ(field.count(White), 1);
    EXPECT_EQ(flakes[0].Y, 2);
}

TEST_F(SnowRules, DriftMovesAColumnEitherWayAndStopsAtTheEdges) {
    struct Case {
        int16_t x;
        float right, left;
        int16_t expectedX;
    };
    const Case cases[] = {
        {2, 0.0f, 0.0f, 2},  {2, 0.5f, 0.0f, 3},  {2, 0.0f, 0.5f, 1}, {2, 0.99f, 0.99f, 2},
        {0, 0.0f, 0.99f, 0}, {4, 0.99f, 0.0f, 4}, {0, 0.5f, 0.0f, 1}, {4, 0.0f, 0.5f, 3},
    };
    for (const Case& c : cases) {
        GridField field(5, 3);
        std::vector<SnowFlake> flakes{flakeAt(c.x, 0)};
        random.push({c.right, c.left});
        frame(field, flakes);
        EXPECT_EQ(flakes[0].X, c.expectedX) << "from column " << c.x << " with draws " << c.right << ", " << c.left;
        EXPECT_EQ(flakes[0].Y, 1);
    }
}

TEST_F(SnowRules, ABlockedFlakeWaitsTenFramesThenSlidesRightBeforeLeft) {
    struct Case {
        const char* what;
        bool rightOpen, leftOpen;
        int16_t expectedX;
    };
    const Case cases[] = {
        {"both sides open", true, true, 3},
        {"only the left open", false, true, 1},
        {"only the right open", true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridField field(5, 5);
        field.PSet(2, 3, Red);
        if (!c.rightOpen) field.PSet(3, 3, Red);
        if (!c.leftOpen) field.PSet(1, 3, Red);
        std::vector<SnowFlake> flakes{flakeAt(2, 2)};

        for (int16_t wait = 1; wait <= 10; ++wait) {
            frame(field, flakes);
            EXPECT_EQ(flakes[0].Wait, wait);
            EXPECT_EQ(flakes[0].X, 2);
            EXPECT_EQ(flakes[0].Y, 2);
        }
        frame(field, flakes);
        EXPECT_EQ(flakes[0].X, c.expectedX);
        EXPECT_EQ(flakes[0].Y, 3);
        EXPECT_EQ(flakes[0].Wait, 0);
        EXPECT_EQ(restarts, 0);
    }
}

TEST_F(SnowRules, TheSlideIsTestedFromTheFlakesOwnColumnNotTheDriftedOne) {
    // Below: column 1 open, 2 and 3 blocked, 4 open. The flake at column 2 drifts right to 3
    // (blocked): from its own column the right slide (3) is blocked and the left (1) open; from
    // the drifted column it would slide right into 4.
    GridField field(6, 5);
    field.PSet(2, 3, Red);
    field.PSet(3, 3, Red);
    std::vector<SnowFlake> flakes{flakeAt(2, 2, 10)};
    random.driftRight();
    frame(field, flakes);
    EXPECT_EQ(flakes[0].X, 1);
    EXPECT_EQ(flakes[0].Y, 3);
}

TEST_F(SnowRules, FlakesAtTheSideEdgesSlideOnlyInward) {
    struct Case {
        int16_t x;
        int16_t expectedX;
    };
    for (const Case c : {Case{0, 1}, Case{4, 3}}) {
        GridField field(5, 5);
        field.PSet(c.x, 3, Red);
        std::vector<SnowFlake> flakes{flakeAt(c.x, 2, 10)};
        frame(field, flakes);
        EXPECT_EQ(flakes[0].X, c.expectedX) << "from column " << c.x;
        EXPECT_EQ(flakes[0].Y, 3);
    }
}

TEST_F(SnowRules, AFlakeWithNowhereToGoSettlesAndStartsAgainAtTheTop) {
    GridField field(5, 5);
    for (int16_t x : {1, 2, 3}) field.PSet(x, 3, Red);
    std::vector<SnowFlake> flakes{flakeAt(2, 2, 10)};
    random.push({0.0f, 0.0f, 0.7f});  // no drift, then the new column: Int(0.7 x 5) = 3

    frame(field, flakes);
    EXPECT_EQ(restarts, 1);
    const SnowFlake& flake = flakes[0];
    EXPECT_EQ(flake.X, 3);
    EXPECT_EQ(flake.Y, 0);
    EXPECT_EQ(flake.OldX, 0);
    EXPECT_EQ(flake.OldY, 0);
    EXPECT_EQ(flake.Wait, 0);

    // The next frame blacks out the corner, not the pixel where the flake stopped: that stays
    // as settled snow, and blocks the next flake that comes down its column.
    field.PSet(0, 0, White);
    frame(field, flakes);
    EXPECT_EQ(field.at(0, 0), SnowBlack);
    EXPECT_EQ(field.at(2, 2), White);
    std::vector<SnowFlake> next{flakeAt(2, 1)};
    frame(field, next);
    EXPECT_EQ(next[0].Y, 1);
    EXPECT_EQ(next[0].Wait, 1);
}

TEST_F(SnowRules, TheBottomRowBlocksLikeSnowAndAFlakeSettlesThereAfterTenFrames) {
    GridField field(5, 4);
    std::vector<SnowFlake> flakes{flakeAt(2, 3)};
    frames(field, flakes, 10);
    EXPECT_EQ(flakes[0].Y, 3);
    EXPECT_EQ(flakes[0].Wait, 10);
    EXPECT_EQ(restarts, 0);
    frame(field, flakes);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(flakes[0].Y, 0);
    frame(field, flakes);
    EXPECT_EQ(field.at(2, 3), White) << "the settled flake stays on the bottom row";
}

TEST_F(SnowRules, AFlakeBelowTheFieldStartsAgainAtTheTop) {
    GridField field(5, 4);
    std::vector<SnowFlake> flakes{flakeAt(1, 6)};
    frame(field, flakes);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(flakes[0].Y, 0);
}

TEST_F(SnowRules, FlakesBlockEachOther) {
    // The lower flake is drawn before either moves, so the upper one finds it in its way.
    GridField field(1, 5);
    std::vector<SnowFlake> flakes{flakeAt(0, 1), flakeAt(0, 2)};
    field.PSet(0, 3, Red);
    frame(field, flakes);
    EXPECT_EQ(flakes[0].Y, 1);
    EXPECT_EQ(flakes[0].Wait, 1);
    EXPECT_EQ(flakes[1].Y, 2);
    EXPECT_EQ(flakes[1].Wait, 1);
}

TEST_F(SnowRules, ScatterPlacesFlakesInTheFieldAndKeepsTheirPastAndWait) {
    std::vector<SnowFlake> flakes{{0, 0, 7, 8, 6}, {0, 0, 1, 2, 10}};
    random.push({0.0f, 0.9999999f, 0.9999999f, 0.5f});
    scatterFlakes(flakes, 20, 10, random.source());
    EXPECT_EQ(flakes[0].X, 0);
    EXPECT_EQ(flakes[0].Y, 9);
    EXPECT_EQ(flakes[1].X, 19);
    EXPECT_EQ(flakes[1].Y, 5);
    EXPECT_EQ(flakes[0].OldX, 7);
    EXPECT_EQ(flakes[0].OldY, 8);
    EXPECT_EQ(flakes[0].Wait, 6);
    EXPECT_EQ(flakes[1].Wait, 10);
}

TEST(SnowRulesLongRun, SnowStaysInTheFieldAndPilesUpFromTheBottom) {
    constexpr int16_t Width = 24;
    constexpr int16_t Height = 12;
    GridField field(Width, Height);
    std::mt19937 generator(20);
    const RandomSource rnd = [&] { return static_cast<float>(generator() >> 8) / 16777216.0f; };
    std::vector<SnowFlake> flakes(15);
    scatterFlakes(flakes, Width, Height, rnd);
    int restarts = 0;
    const RestartFlake restart = [&](int16_t& i) {
        ++restarts;
        restartFlake(flakes[i], Width, rnd);
    };

    int whiteEarly = 0;
    for (int round = 0; round < 3000; ++round) {
        drawSnowFrame(field, flakes, White, rnd, restart);
        for (const SnowFlake& flake : flakes) {
            ASSERT_GE(flake.X, 0);
            ASSERT_LT(flake.X, Width);
            ASSERT_GE(flake.Y, 0);
            ASSERT_LT(flake.Y, Height);
            ASSERT_GE(flake.Wait, 0);
            ASSERT_LE(flake.Wait, 10);
        }
        if (round == 50) whiteEarly = field.count(White);
    }
    EXPECT_GT(restarts, 100);
    EXPECT_EQ(field.count(White) + field.count(SnowBlack), Width * Height) << "only snow on black";
    int bottomWhite = 0;
    for (int x = 0; x < Width; ++x) bottomWhite += field.at(x, Height - 1) == White;
    EXPECT_EQ(bottomWhite, Width) << "the bottom row is covered";
    EXPECT_GT(field.count(White), whiteEarly + Width) << "settled snow stays and piles up";
}

}  // namespace
