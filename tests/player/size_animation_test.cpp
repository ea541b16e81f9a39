// The width and height toggles, driven tick by tick with the clock in hand.
#include "Tafm.h"
#include "player_fixture.h"

#include <functional>

namespace {

class SizeAnimationTest : public PlayerWindowTest {
protected:
    void SetUp() override {
        PlayerWindowTest::SetUp();
        w = &forms::the<Tafm>();
        w->Show();
        clock.advanceTicks(2);  // narrow and short
    }

    // Ticks until `done` holds, at most `limit` ticks; returns the ticks it took.
    int tickUntil(const std::function<bool()>& done, int limit = 1000) {
        int ticks = 0;
        while (!done() && ticks < limit) {
            clock.advanceTicks(1);
            ++ticks;
        }
        EXPECT_TRUE(done()) << "not done after " << limit << " ticks";
        return ticks;
    }

    Tafm* w = nullptr;
};

TEST_F(SizeAnimationTest, WidthToggleWidensPastTheFullWidthAndNarrowsBack) {
    w->Label1.Click();
    EXPECT_TRUE(w->Timer3.Enabled());
    EXPECT_FALSE(w->pls.Visible());
    clock.advanceTicks(1);
    EXPECT_TRUE(w->pls.Visible());  // from the first widening step on
    double widest = 0;
    tickUntil([&] {
        widest = std::max(widest, w->Width());
        return !w->Timer3.Enabled();
    });
    // Stopped by the first tick that found it at the bound; the last step carried it past the
    // bound by less than one step.
    EXPECT_GE(w->Width(), 18990);
    EXPECT_LT(w->Width(), 18990 + 20);
    EXPECT_EQ(widest, w->Width());
    EXPECT_TRUE(w->pls.Visible());
    EXPECT_FALSE(w->Timer2.Enabled());

    w->Label1.Click();
    EXPECT_TRUE(w->Timer2.Enabled());
    clock.advanceTicks(1);
    EXPECT_FALSE(w->pls.Visible());  // from the first narrowing step on
    tickUntil([&] { return !w->Timer2.Enabled(); });
    EXPECT_LE(w->Width(), 12885);
    EXPECT_GT(w->Width(), 12885 - 20);
    EXPECT_FALSE(w->Timer3.Enabled());
}

TEST_F(SizeAnimationTest, HeightToggleOvershootsEachBoundByOneStep) {
    // Short: one step under 4800, so the click grows it.
    w->Label2.Click();
    EXPECT_FALSE(w->hei1.Enabled());
    EXPECT_TRUE(w->hei2.Enabled());
    clock.advanceTicks(1);
    EXPECT_TRUE(w->Label7.Enabled());
    EXPECT_FALSE(w->Label6.Enabled());
    tickUntil([&] { return !w->hei2.Enabled(); });
    EXPECT_GT(w->Height(), 8100);
    EXPECT_LE(w->Height(), 8100 + 20);
    EXPECT_EQ(w->file.Height(), 7695);
    EXPECT_TRUE(w->Label7.Enabled());
    EXPECT_FALSE(w->Label6.Enabled());

    // Tall: one step over 8100, so the click shrinks it.
    w->Label2.Click();
    EXPECT_TRUE(w->hei1.Enabled());
    EXPECT_FALSE(w->hei2.Enabled());
    tickUntil([&] { return !w->hei1.Enabled(); });
    EXPECT_LT(w->Height(), 4800);
    EXPECT_GE(w->Height(), 4800 - 20);
    EXPECT_EQ(w->file.Height(), 4380);
    EXPECT_TRUE(w->Label6.Enabled());
    EXPECT_FALSE(w->Label7.Enabled());
}

TEST_F(SizeAnimationTest, WideningSetsTheStationFrameOnlyAtExactly8100High) {
    struct Case {
        double height;
        double frameAfterOneStep;
    } cases[] = {{8100, 7695}, {8115, 4380}, {4785, 4380}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        w->setHeight(c.height);
        w->file.setHeight(4380);
        w->Label1.Click();
        clock.advanceTicks(1);
        EXPECT_EQ(w->file.Height(), c.frameAfterOneStep);
        w->Timer3.setEnabled(false);
    }
}

TEST_F(SizeAnimationTest, AClickDuringARunStartsTheEndlessPairOrNothing) {
    // Label2 while hei1 shrinks: hei1 is already on, nothing else starts.
    w->setHeight(6000);
    w->Label2.Click();
    EXPECT_TRUE(w->hei1.Enabled());
    clock.advanceTicks(3);
    w->Label2.Click();
    EXPECT_TRUE(w->hei1.Enabled());
    EXPECT_FALSE(w->hei2.Enabled());
    tickUntil([&] { return !w->hei1.Enabled(); });

    // Label2 while hei2 grows (already at least 4800): hei1 joins it and neither ends.
    w->Label2.Click();
    tickUntil([&] { return w->Height() >= 5000; });
    w->Label2.Click();
    EXPECT_TRUE(w->hei1.Enabled());
    EXPECT_TRUE(w->hei2.Enabled());
    const double height = w->Height();
    clock.advanceTicks(200);
    EXPECT_TRUE(w->hei1.Enabled());
    EXPECT_TRUE(w->hei2.Enabled());
    EXPECT_NEAR(w->Height(), height, 15);

    // Label1 while Timer2 narrows (already under the full width): Timer3 joins it.
    w->Label1.Click();
    tickUntil([&] { return !w->Timer3.Enabled(); });
    w->Label1.Click();
    clock.advanceTicks(5);
    ASSERT_LT(w->Width(), 18990);
    w->Label1.Click();
    EXPECT_TRUE(w->Timer2.Enabled());
    EXPECT_TRUE(w->Timer3.Enabled());
    const double width = w->Width();
    clock.advanceTicks(200);
    EXPECT_TRUE(w->Timer2.Enabled());
    EXPECT_TRUE(w->Timer3.Enabled());
    EXPECT_NEAR(w->Width(), width, 15);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(SizeAnimationTest, SizeStepsWhileMinimizedDoNothingAndResumeAfterRestore) {
    w->Label1.Click();
    w->Label2.Click();
    clock.advanceTicks(3);
    const double width = w->Width();
    const double height = w->Height();
    w->setWindowState(forms::StateMinimized);
    clock.advanceTicks(20);
    EXPECT_TRUE(w->Timer3.Enabled());
    EXPECT_TRUE(w->hei2.Enabled());
    EXPECT_TRUE(boxes.calls().empty());  // no run-time error reached the user
    EXPECT_EQ(end.count(), 0);
    w->setWindowState(forms::StateNormal);
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), height);
    clock.advanceTicks(3);
    EXPECT_GT(w->Width(), width);
    EXPECT_GT(w->Height(), height);
    tickUntil([&] { return !w->Timer3.Enabled() && !w->hei2.Enabled(); });
    EXPECT_GE(w->Width(), 18990);
    EXPECT_GT(w->Height(), 8100);
}

}  // namespace
