// The window icon's animation on the Tamil window: the rhythm of IconPos over the ticks, the
// pixels of one frame, a new window icon on every tick, also while the window is hidden (where
// a frame is drawn only when the icon is read, and is the frame of the latest tick).
#include "Tafm.h"
#include "player_fixture.h"

#include <QImage>

namespace {

class IconAnimationTest : public PlayerWindowTest {
protected:
    // The position each tick draws at (IconPos before the tick), for `ticks` ticks.
    std::vector<int32_t> drawnPositions(Tafm& w, int ticks) {
        std::vector<int32_t> drawn;
        for (int i = 0; i < ticks; ++i) {
            drawn.push_back(w.IconPos);
            clock.advanceTicks(1);
        }
        return drawn;
    }
};

TEST_F(IconAnimationTest, TheRaysSweepThereAndBackIn64Ticks) {
    Tafm& w = forms::the<Tafm>();
    const std::vector<int32_t> drawn = drawnPositions(w, 192);
    struct Row {
        int tick;  // 1-based
        int32_t position;
    };
    const Row rows[] = {
        {1, 0},    {2, 30},   {3, 60},   {31, 900}, {32, 930},  // turns: 960 would pass 1005 - 80
        {33, 900}, {34, 870}, {62, 30},  {63, 0},   {64, -30},  // turns: below 0
        {65, 0},   {66, 30},  {96, 930}, {97, 900}, {128, -30}, {129, 0},
    };
    for (const Row& row : rows) EXPECT_EQ(drawn[row.tick - 1], row.position) << "tick " << row.tick;
    for (size_t i = 64; i < drawn.size(); ++i) ASSERT_EQ(drawn[i], drawn[i - 64]) << "tick " << i + 1;
    // Every step is 30 twips one way or the other.
    for (size_t i = 1; i < drawn.size(); ++i) ASSERT_EQ(std::abs(drawn[i] - drawn[i - 1]), 30) << "tick " << i + 1;
}

// The colour of Picture1's drawing at a point given in twips.
rt::OleColor colourAt(const Tafm& w, double x, double y) { return rt::OleColor(w.Picture1.Point(x, y)); }

TEST_F(IconAnimationTest, AFrameIsABlueRayToIconPosAndARedOneMirroredOnYellow) {
    Tafm& w = forms::the<Tafm>();
    w.Show();  // a shown window draws every frame as it ticks
    clock.advanceTicks(10);
    ASSERT_EQ(w.IconPos, 300);
    clock.advanceTicks(1);  // draws the frame for 300

    const double width = w.Picture1.Width();
    const double height = w.Picture1.Height();
    const QPointF bottomMiddle(width / 2, height);
    const QPointF blueEnd(300, 0);
    const QPointF redEnd(std::round(width - 300), 0);
    auto along = [](QPointF from, QPointF to, double share) { return from + (to - from) * share; };

    struct Probe {
        const char* where;
        QPointF at;
        rt::OleColor colour;
    };
    const Probe probes[] = {
        {"blue ray near its end", along(bottomMiddle, blueEnd, 0.95), 0xFF0000},
        {"blue ray half way", along(bottomMiddle, blueEnd, 0.5), 0xFF0000},
        {"red ray near its end", along(bottomMiddle, redEnd, 0.95), 0x0000FF},
        {"red ray half way", along(bottomMiddle, redEnd, 0.5), 0x0000FF},
        {"between the rays", along(bottomMiddle, QPointF(width / 2, 0), 0.5), 0x00FFFF},
        {"top left corner", QPointF(30, 30), 0x00FFFF},
        {"top right corner", QPointF(width - 90, 30), 0x00FFFF},
        {"bottom left", QPointF(30, height - 120), 0x00FFFF},
        {"far left, half way up", QPointF(100, height / 2), 0x00FFFF},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(colourAt(w, p.at.x(), p.at.y()), p.colour)
            << p.where << " at " << p.at.x() << ", " << p.at.y() << " twips";

    // The window's icon is that frame, made through the image list, which is empty again.
    const QImage frame = w.Picture1.image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(w.Icon().image().convertToFormat(QImage::Format_RGB32), frame);
    EXPECT_EQ(w.ImageList1.ListImages().Count(), 0);
}

TEST_F(IconAnimationTest, TheIconChangesOnEveryTickAlsoWhileTheWindowIsHidden) {
    Tafm& w = forms::the<Tafm>();  // loaded for an icon read: hidden
    ASSERT_FALSE(w.Visible());
    QImage previous = w.Icon().image();
    for (int tick = 1; tick <= 70; ++tick) {
        clock.advanceTicks(1);
        const QImage now = w.Icon().image();
        ASSERT_NE(now, previous) << "tick " << tick;
        previous = now;
    }
    // Shown and hidden again, it goes on the same way.
    w.Show();
    w.Hide();
    clock.advanceTicks(1);
    EXPECT_NE(w.Icon().image(), previous);
}

// A hidden window draws no frame until its icon is read, and then the read gets the frame of
// the latest tick, however many ticks went by unread: the same icon a shown window has after as
// many ticks.
TEST_F(IconAnimationTest, AHiddenWindowsIconIsTheFrameOfItsLatestTick) {
    Tafm& w = forms::the<Tafm>();
    w.Show();
    std::vector<QImage> sweep;  // the icon after each tick of one sweep there and back
    for (int tick = 1; tick <= 64; ++tick) {
        clock.advanceTicks(1);
        sweep.push_back(w.Icon().image());
    }
    w.Hide();
    int ticks = 64;
    for (const int unread : {1, 5, 2, 31, 64, 17}) {
        clock.advanceTicks(unread);
        ticks += unread;
        ASSERT_EQ(w.Icon().image(), sweep[size_t((ticks - 1) % 64)]) << "after tick " << ticks;
        // A second read draws nothing new.
        ASSERT_EQ(w.Icon().image(), sweep[size_t((ticks - 1) % 64)]) << "read again after tick " << ticks;
    }
    // Shown again, the window draws on from where the walk is.
    w.Show();
    clock.advanceTicks(3);
    ticks += 3;
    EXPECT_EQ(w.Icon().image(), sweep[size_t((ticks - 1) % 64)]);
}

}  // namespace
