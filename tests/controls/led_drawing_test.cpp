// The LED bar's picture, checked pixel by pixel against the bar's formulas.
#include "ledprogress/led_drawing.h"

#include "runtime/errors.h"

#include "test_support.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace ledbar;

const QColor White{255, 255, 255};  // the bar's background (system colour 9)

LedLook look(int w, int h, int16_t value, int32_t orientation = 0, int16_t yellow = 70, int16_t red = 90) {
    LedLook l;
    l.width = w;
    l.height = h;
    l.value = value;
    l.orientation = orientation;
    l.zoneYellow = yellow;
    l.zoneRed = red;
    l.background = White;
    return l;
}

QImage draw(const LedLook& l, std::optional<QFont> rotated = std::nullopt) {
    QImage picture(l.width, l.height, QImage::Format_RGB32);
    picture.fill(Qt::black);  // the drawing clears it first
    QPainter painter(&picture);
    DrawLeds(painter, l, QFont(), rotated);
    painter.end();
    return picture;
}

bool isBorderCorner(const QImage& picture, int x, int y) {
    return (x == 1 || x == picture.width() - 2) && (y == 1 || y == picture.height() - 2);
}

// Compares every pixel inside the border (one pixel in from each edge, the rounded corners
// left out) with `expected`.
void expectInterior(const QImage& picture, const std::function<QColor(int x, int y)>& expected) {
    int mismatches = 0;
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 1; x < picture.width() - 1; ++x) {
            if (isBorderCorner(picture, x, y)) continue;
            const QColor want = expected(x, y);
            const QColor got = picture.pixelColor(x, y);
            if (got != want && ++mismatches <= 10)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << ::testing::PrintToString(got)
                              << ", expected " << ::testing::PrintToString(want);
        }
    EXPECT_EQ(mismatches, 0);
}

// Zone colours of one pixel of a horizontal bar, given where the zones start and the fill ends.
QColor horizontalPixel(int x, int y, int fillEnd, int yellowFrom, int redFrom, int band) {
    if (x >= fillEnd || (x % 10 == 1 && x <= fillEnd)) return White;
    const bool highlight = y >= 2 && y < band;
    if (x >= redFrom) return highlight ? RedHighlight : RedColor;
    if (x >= yellowFrom) return highlight ? YellowHighlight : YellowColor;
    return highlight ? LevelHighlight : LevelColor;
}

// The outline runs along the edges from the third pixel on; each corner is one pixel set
// diagonally in, so the very corners keep what lies beneath.
void expectGreyBorder(const QImage& picture) {
    const int w = picture.width(), h = picture.height();
    for (const QPoint p : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
        EXPECT_EQ(picture.pixelColor(p), BorderColor) << "corner " << p.x() << ", " << p.y();
    for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_NE(picture.pixelColor(p), BorderColor) << "outside the corner " << p.x() << ", " << p.y();
    for (int x = 2; x < w - 2; ++x) {
        EXPECT_EQ(picture.pixelColor(x, 0), BorderColor) << "top at x " << x;
        EXPECT_EQ(picture.pixelColor(x, h - 1), BorderColor) << "bottom at x " << x;
    }
    for (int y = 2; y < h - 2; ++y) {
        EXPECT_EQ(picture.pixelColor(0, y), BorderColor) << "left at y " << y;
        EXPECT_EQ(picture.pixelColor(w - 1, y), BorderColor) << "right at y " << y;
    }
}

// The box around the dark (text) pixels, or an empty rectangle when there are none.
QRect darkPixels(const QImage& picture) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110) box |= QRect(x, y, 1, 1);
        }
    return box;
}

TEST(LedGeometry, FullHorizontalBarMatchesTheFormulas) {
    const LedGeometry g = ledGeometry(look(320, 26, 100));
    EXPECT_FLOAT_EQ(g.bandDepth, 10.4f);
    EXPECT_FLOAT_EQ(g.levelLength, 320);
    EXPECT_FLOAT_EQ(g.yellowStart, 224);
    EXPECT_FLOAT_EQ(g.redStart, 288);
    EXPECT_EQ(g.level, (Edges{0, 0, 320, 26}));
    EXPECT_EQ(g.levelHighlight, (Edges{0, 2, 320, 10}));
    EXPECT_EQ(g.yellow, (Edges{224, 0, 320, 26}));
    EXPECT_EQ(g.yellowHighlight, (Edges{224, 2, 320, 10}));
    EXPECT_EQ(g.red, (Edges{288, 0, 320, 26}));
    EXPECT_EQ(g.redHighlight, (Edges{288, 2, 320, 10}));
    EXPECT_EQ(g.lastSeparator, 320);
}

TEST(LedDrawing, FullHorizontalBarShowsThreeZonesSeparatorsAndBorder) {
    const QImage picture = draw(look(320, 26, 100));
    expectInterior(picture, [](int x, int y) { return horizontalPixel(x, y, 320, 224, 288, 10); });
    expectGreyBorder(picture);
    // Separators run at 1, 11, ..., 311: the last one and the pixels beside it.
    EXPECT_EQ(picture.pixelColor(311, 15), White);
    EXPECT_EQ(picture.pixelColor(310, 15), RedColor);
    EXPECT_EQ(picture.pixelColor(312, 15), RedColor);
}

TEST(LedDrawing, TextIsCentredOnAHorizontalBar) {
    LedLook l = look(320, 26, 100);
    l.showText = true;
    const QRect text = darkPixels(draw(l));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(text.center().x(), 160, 2);
    EXPECT_NEAR(text.center().y(), 13, 3);
    EXPECT_GT(text.width(), text.height());  // the run is horizontal
    EXPECT_TRUE(darkPixels(draw(look(320, 26, 100))).isEmpty()) << "text drawn while switched off";
}

TEST(LedDrawing, EmptyAndNegativeLevelsLeaveOnlyTheBorder) {
    for (int16_t value : {int16_t(0), int16_t(-5)}) {
        SCOPED_TRACE(value);
        const QImage picture = draw(look(320, 26, value));
        expectInterior(picture, [](int, int) { return White; });
        expectGreyBorder(picture);

        LedLook withText = look(320, 26, value);
        withText.showText = true;
        EXPECT_FALSE(darkPixels(draw(withText)).isEmpty());
    }
    EXPECT_EQ(ledText(0), "0 %");
    EXPECT_EQ(ledText(-5), "-5 %");
    EXPECT_EQ(ledText(75), "75 %");
    EXPECT_EQ(ledText(150), "150 %");
}

TEST(LedDrawing, ZonesAppearOnlyStrictlyAboveTheirThresholds) {
    // At 70 the fill ends at 224, all green; at 71 it ends at 227 (227.2) with yellow from 224.
    expectInterior(draw(look(320, 26, 70)), [](int x, int y) { return horizontalPixel(x, y, 224, 999, 999, 10); });
    expectInterior(draw(look(320, 26, 71)), [](int x, int y) { return horizontalPixel(x, y, 227, 224, 999, 10); });
    // Red likewise at 90 and 91.
    expectInterior(draw(look(320, 26, 90)), [](int x, int y) { return horizontalPixel(x, y, 288, 224, 999, 10); });
    expectInterior(draw(look(320, 26, 91)), [](int x, int y) { return horizontalPixel(x, y, 291, 224, 288, 10); });
}

TEST(LedDrawing, LevelEndsRoundHalfToEven) {
    // 25 % of 50 pixels is 12.5 and ends at 12; 27 % is 13.5 and ends at 14.
    // Column 12 tells them apart (column 11 is a separator in both).
    const struct {
        int16_t value;
        int fillEnd;
        QColor column12;
    } cases[] = {{25, 12, White}, {27, 14, LevelColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QImage picture = draw(look(50, 26, c.value));
        EXPECT_EQ(picture.pixelColor(12, 15), c.column12);
        EXPECT_EQ(picture.pixelColor(13, 15), c.fillEnd == 14 ? LevelColor : White);
        expectInterior(picture, [&](int x, int y) { return horizontalPixel(x, y, c.fillEnd, 999, 999, 10); });
    }
}

TEST(LedDrawing, LevelAboveHundredIsClippedAndShowsItsText) {
    LedLook l = look(320, 26, 150);
    const QImage picture = draw(l);
    // B = 480: the fill and its separators run on past the edge; yellow from 224, red from 288.
    expectInterior(picture, [](int x, int y) { return horizontalPixel(x, y, 480, 224, 288, 10); });
    l.showText = true;
    const QRect text = darkPixels(draw(l));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(text.center().x(), 160, 2);
}

TEST(LedDrawing, RedZoneBelowYellowCoversItFromItsStart) {
    // Zones 70 (yellow) and 50 (red) at 80: B = 256, C = 224, D = 160; red is painted last.
    const QImage picture = draw(look(320, 26, 80, 0, 70, 50));
    expectInterior(picture, [](int x, int y) { return horizontalPixel(x, y, 256, 160, 160, 10); });
}

TEST(LedDrawing, VerticalBarFillsFromTheBottom) {
    // 30 x 284 at 50: level rows 142..283, highlight columns 2..11, separators at 283, 273, ..., 143.
    const QImage picture = draw(look(30, 284, 50, 1));
    expectInterior(picture, [](int x, int y) {
        if (y < 142 || (283 - y) % 10 == 0) return White;
        return (x >= 2 && x < 12) ? LevelHighlight : LevelColor;
    });
    expectGreyBorder(picture);
    EXPECT_EQ(picture.pixelColor(15, 143), White);
    EXPECT_EQ(picture.pixelColor(15, 133), White);  // above the level: background anyway
    EXPECT_EQ(picture.pixelColor(15, 144), LevelColor);
}

TEST(LedDrawing, VerticalZonesStackUpwards) {
    // 30 x 200 at 100: A = 12; yellow from y = 200 - 140 = 60 up, red from 200 - 180 = 20 up.
    const QImage picture = draw(look(30, 200, 100, 1));
    expectInterior(picture, [](int x, int y) {
        if ((199 - y) % 10 == 0) return White;
        const bool band = x >= 2 && x < 12;
        if (y < 20) return band ? RedHighlight : RedColor;
        if (y < 60) return band ? YellowHighlight : YellowColor;
        return band ? LevelHighlight : LevelColor;
    });
}

TEST(LedDrawing, AnyOrientationOtherThanZeroIsVertical) {
    for (int32_t orientation : {2, -1, 7}) {
        EXPECT_EQ(draw(look(30, 284, 50, orientation)), draw(look(30, 284, 50, 1))) << orientation;
    }
}

TEST(LedDrawing, VerticalTextRunsUpwardsCentredWithTheRotatedFont) {
    LedLook l = look(30, 284, 50, 1);
    l.showText = true;
    const QRect rotated = darkPixels(draw(l, rotatedLedFont()));
    ASSERT_FALSE(rotated.isEmpty());
    EXPECT_GT(rotated.height(), rotated.width());
    EXPECT_NEAR(rotated.center().x(), 15, 3);
    EXPECT_NEAR(rotated.center().y(), 142, 3);

    // Without a rotated font (orientation 2 on a bar that never had 1) the text keeps the
    // control's horizontal font, starting from the same point: it runs across, below the middle.
    l.orientation = 2;
    const QRect flat = darkPixels(draw(l));
    ASSERT_FALSE(flat.isEmpty());
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_GT(flat.top(), 142);
}

TEST(LedGeometry, LevelDifferencesBeyondSixteenBitsOverflow) {
    try {
        ledGeometry(look(320, 26, 32767, 0, -10));
        ADD_FAILURE() << "no overflow";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

}  // namespace
