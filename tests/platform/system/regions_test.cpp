/*
 * Tests window regions. A polygon or rounded-rectangle region is built into an HRGN, and regionOf
 * reads it back as a QRegion. SetWindowRgn gives it to a window, which then takes its shape and
 * its mouse hit area from it. expectRegion checks a list of points against a region, each point
 * expected inside or outside.
 */
#include "system/regions/regions.h"
#include "forms/forms.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace sys;

struct Probe {
    QPoint point;
    bool inside;
};

// Each failing point is reported with its coordinates.
void expectRegion(const QRegion& region, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(region.contains(p.point), p.inside) << "(" << p.point.x() << ", " << p.point.y() << ")";
}

TEST(Regions, PolygonShapesTheWindowAndItsHitArea) {
    QWidget window;
    window.resize(200, 200);
    const POINTAPI triangle[] = {{10, 10}, {190, 10}, {100, 190}};
    const HRGN region = CreatePolygonRgn(triangle, 3, ALTERNATE);
    ASSERT_NE(region, 0u);
    // On success the window owns the region. Using the same handle again fails, and regionOf then
    // gives an empty region.
    ASSERT_EQ(SetWindowRgn(rt::handleOf(&window), region, 1), 1);
    expectRegion(window.mask(),
                 {{{100, 50}, true}, {{100, 180}, true}, {{5, 5}, false}, {{15, 150}, false}, {{190, 190}, false}});
    EXPECT_EQ(SetWindowRgn(rt::handleOf(&window), region, 1), 0) << "the window owns the region now";
    EXPECT_TRUE(regionOf(region).isEmpty());

    // Region 0 clears the mask.
    ASSERT_EQ(SetWindowRgn(rt::handleOf(&window), 0, 0), 1);
    EXPECT_TRUE(window.mask().isEmpty()) << "region 0 gives the window its full shape back";
}

// A borderless window like the region chooser, counting clicks on its surface.
class ShapedWindow : public forms::Form {
public:
    int clicks = 0;
    ShapedWindow() {
        setBorderStyle(forms::BorderNone);
        setScaleMode(forms::ScalePixels);
        // Given as 200 * 15, the same factor of 15 per pixel used elsewhere, so the surface covers
        // the triangle's 200-pixel box.
        setClientSize(200 * 15, 200 * 15);
        Click = [this] { ++clicks; };
    }
};

TEST(Regions, OutsideItsRegionAWindowTakesNoClicks) {
    testing_support::EndCatcher end;
    ShapedWindow& window = forms::the<ShapedWindow>();
    window.Show();
    const POINTAPI triangle[] = {{10, 10}, {190, 10}, {100, 190}};
    ASSERT_EQ(SetWindowRgn(window.hWnd(), CreatePolygonRgn(triangle, 3, ALTERNATE), 1), 1);
    QTest::mouseClick(window.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    EXPECT_EQ(window.clicks, 1);
    // The left edge runs from (10, 10) to (100, 190). At y = 150 it is at x = 10 + 140 / 180 * 90
    // = 80, so x = 15 lies outside the triangle.
    QTest::mouseClick(window.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 150));  // the cut-off corner
    EXPECT_EQ(window.clicks, 1);
    forms::destroyAllWindows();
    QCoreApplication::processEvents();
}

TEST(Regions, FillModeDecidesOverlaps) {
    // A five-pointed star drawn in one stroke: its centre is covered twice.
    const POINTAPI star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // Alternate counts crossings mod 2, so the twice-covered centre drops out. Winding counts
    // direction, so the centre stays in.
    const QRegion alternate = regionOf(CreatePolygonRgn(star, 5, ALTERNATE));
    const QRegion winding = regionOf(CreatePolygonRgn(star, 5, WINDING));
    EXPECT_FALSE(alternate.contains(QPoint(50, 50)));
    EXPECT_TRUE(winding.contains(QPoint(50, 50)));
    EXPECT_TRUE(alternate.contains(QPoint(50, 15)));  // a tip is in both
    EXPECT_TRUE(winding.contains(QPoint(50, 15)));
}

TEST(Regions, RoundedRectangleLosesItsCornersAndItsFarEdges) {
    // The LED bar's region: client size plus one, corners of 5 x 5.
    const QRegion r = regionOf(CreateRoundRectRgn(0, 0, 21, 11, 5, 5));
    // The right and bottom edges are excluded: x 0..20 and y 0..10 are in. At each corner the
    // pixel itself is out, while a point 2 in along an edge is in.
    expectRegion(r, {{{10, 5}, true},
                     {{0, 5}, true},
                     {{20, 5}, true},
                     {{21, 5}, false},
                     {{10, 10}, true},
                     {{10, 11}, false},
                     {{0, 0}, false},
                     {{20, 0}, false},
                     {{0, 10}, false},
                     {{20, 10}, false},
                     {{2, 0}, true},
                     {{0, 2}, true}});
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 21, 11));

    // The corners are put in order to (1, 1)..(5, 5). Leaving out the far edges gives the 4 x 4
    // square at (1, 1).
    const QRegion square = regionOf(CreateRoundRectRgn(5, 5, 1, 1, 0, 0));  // corners swapped, no rounding
    EXPECT_EQ(square, QRegion(1, 1, 4, 4));
    // Corners larger than the box: they meet, and the box becomes an ellipse.
    const QRegion ellipse = regionOf(CreateRoundRectRgn(0, 0, 40, 20, 100, 100));
    EXPECT_TRUE(QRect(0, 0, 40, 20).contains(ellipse.boundingRect()));
    expectRegion(ellipse, {{{20, 10}, true}, {{1, 10}, true}, {{20, 1}, true}, {{3, 3}, false}, {{36, 16}, false}});
}

TEST(Regions, BadInputIsRefused) {
    const POINTAPI line[] = {{0, 0}, {10, 10}};
    // Refused: a null point list, fewer than three points, a negative count, and a fill mode other
    // than ALTERNATE or WINDING.
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), 0u);
    EXPECT_EQ(CreatePolygonRgn(line, 2, ALTERNATE), 0u);
    EXPECT_EQ(CreatePolygonRgn(line, -5, ALTERNATE), 0u);
    const POINTAPI triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_EQ(CreatePolygonRgn(triangle, 3, 3), 0u);

    const HRGN region = CreateRoundRectRgn(0, 0, 10, 10, 2, 2);
    // A refused call leaves the handle with the caller, so it can still be handed to a real window
    // afterwards.
    EXPECT_EQ(SetWindowRgn(0, region, 1), 0);
    EXPECT_EQ(SetWindowRgn(0x7FFF0000, region, 1), 0);
    EXPECT_FALSE(regionOf(region).isEmpty()) << "a refused region stays the caller's";
    QWidget window;
    EXPECT_EQ(SetWindowRgn(rt::handleOf(&window), 0x7FFF0000, 1), 0);
    EXPECT_TRUE(window.mask().isEmpty());
    EXPECT_EQ(SetWindowRgn(rt::handleOf(&window), region, 0), 1);
}

}  // namespace
