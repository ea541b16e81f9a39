// The window description as the template stores it: pictures that keep their controls' places
// (an image without Stretch takes its picture's size), and the stacking that decides which
// control takes the mouse where controls overlap.
#include "Tafm.h"
#include "player_fixture.h"

#include <gmock/gmock.h>
#include <vector>

namespace {

TEST_F(PlayerWindowTest, StoredPicturesKeepTheirControlsPlaces) {
    auto& w = forms::the<Tafm>();
    struct Case {
        const char* name;
        const forms::Image& image;
        forms::Rect place;
    } cases[] = {
        {"Image1", w.Image1, {10310, 275, 2820, 990}},
        {"Image2", w.Image2, {4200, 1560, 4650, 1500}},
        {"pls", w.pls, {10530, 2110, 2205, 1965}},
        {"Main", w.Main, {-360, -240, 13620, 4800}},
        {"pre", w.pre, {3720, 3265, 840, 720}},
        {"prep", w.prep, {3720, 3300, 840, 735}},
        {"stp", w.stp, {4920, 3225, 840, 810}},
        {"stpp", w.stpp, {4920, 3240, 840, 810}},
        {"ply", w.ply, {5970, 3225, 840, 810}},
        {"plyp", w.plyp, {5970, 3240, 840, 810}},
        {"pause", w.pause, {7020, 3225, 840, 810}},
        {"pausep", w.pausep, {7020, 3255, 840, 810}},
        {"nxt", w.nxt, {7995, 3225, 840, 810}},
        {"nxtp", w.nxtp, {7995, 3255, 840, 810}},
        {"Image3(0)", w.Image3(0), {210, 1880, 2220, 2205}},
        {"Image3(3)", w.Image3(3), {210, 1880, 2220, 2205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.image.Picture().isNull());
        EXPECT_EQ(c.image.Left(), c.place.left);
        EXPECT_EQ(c.image.Top(), c.place.top);
        EXPECT_NEAR(c.image.Width(), c.place.width, 15);  // whole pixels of the picture
        EXPECT_NEAR(c.image.Height(), c.place.height, 15);
    }
    EXPECT_FALSE(w.Icon().isNull());
    EXPECT_EQ(w.Label1.MouseIcon().hotSpot, QPoint(12, 1));
}

// The activity picture plays in `pstate`, which takes the picture's size and, a windowed control,
// lies above the played-time label below it: the picture ends where the label begins, so the
// label's text shows whole on the display.
TEST_F(PlayerWindowTest, TheActivityPictureLeavesThePlayedTimeClear) {
    auto& w = forms::the<Tafm>();
    ASSERT_EQ(w.pstate.FileName(), rt::appPath() + "/img/play.gif");
    ASSERT_GT(w.pstate.Height(), 0);
    EXPECT_FALSE(w.pstate.pixelRect().intersects(w.time.pixelRect()));
    EXPECT_TRUE(w.Image2.pixelRect().contains(w.pstate.pixelRect()));
}

// The status plate hides the parked title right of it: from its middle to its right end it is
// opaque over its whole height, with no narrower piece jutting out towards the station list.
TEST_F(PlayerWindowTest, TheStatusPlateRunsWholeToItsRightEnd) {
    const QImage plate = forms::the<Tafm>().Image1.Picture().image();
    auto opaqueRows = [&](int x) {
        int rows = 0;
        for (int y = 0; y < plate.height(); ++y) rows += qAlpha(plate.pixel(x, y)) == 255;
        return rows;
    };
    std::vector<int> shorterColumns;
    for (int x = plate.width() / 2; x < plate.width(); ++x)
        if (opaqueRows(x) < plate.height()) shorterColumns.push_back(x);
    EXPECT_THAT(shorterColumns, ::testing::IsEmpty());
}

TEST_F(PlayerWindowTest, OverlappingControlsTakeTheMouseInTheStoredOrder) {
    auto& w = forms::the<Tafm>();
    w.Show();
    clock.advanceTicks(2);
    auto at = [&](double xTwips, double yTwips) { return w.lightweightAt(QPoint(int(xTwips / 15), int(yTwips / 15))); };
    // `ma` lies over `fm`; `mutel` over the level icons; `Label6` over `Label2`'s upper part;
    // `Label7`, disabled while short, lets `Label2` answer below; the hot spots over `Main`.
    EXPECT_EQ(at(600, 1300), &w.ma);
    EXPECT_EQ(at(800, 2400), &w.mutel);
    EXPECT_EQ(at(9500, 1400), &w.Label6);
    EXPECT_EQ(at(9500, 2400), &w.Label2);
    EXPECT_EQ(at(6200, 3300), &w.play);
    EXPECT_EQ(at(11000, 2300), &w.Label1);
    EXPECT_EQ(at(11300, 500), &w.Label12);
    EXPECT_EQ(at(5000, 600), &w.Main);
}

}  // namespace
