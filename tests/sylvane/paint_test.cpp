// What the slider paints: handle positions, caps, the channel rows of the filled and the empty
// track, and the fill colour, read from the control's window as the screen shows it.
#include "sylvane_host.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace sylvane_test;
using com::Variant;

namespace {

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

struct HandleCase {
    int32_t style, min, max, value;
    int expected;  // horizontal: handle's left edge; vertical: handle's top edge
};

class HandlePosition : public ::testing::TestWithParam<HandleCase> {};

TEST_P(HandlePosition, HandleIsDrawnWhereTheValuePutsIt) {
    const HandleCase c = GetParam();
    // 200 pixels long either way: horizontal 3000 x 300 twips, vertical 300 x 3000.
    SliderHost host(c.style == 0 ? 3000 : 300, c.style == 0 ? 300 : 3000, {{"Style", c.style}});
    host.put(dispid::Min, c.min);
    host.put(dispid::Max, c.max);
    host.put(dispid::Value, c.value);
    const QImage shown = host.picture();
    if (c.style == 0) {
        ASSERT_EQ(shown.size(), QSize(200, 20));
        EXPECT_TRUE(holdsPicture(shown, QPoint(c.expected, 4), skinPicture("PicHandle")));
        EXPECT_FALSE(holdsPicture(shown, QPoint(c.expected - 1, 4), skinPicture("PicHandle")));
    } else {
        ASSERT_EQ(shown.size(), QSize(20, 200));
        EXPECT_TRUE(holdsPicture(shown, QPoint(4, c.expected), skinPicture("PicHandle2")));
        EXPECT_FALSE(holdsPicture(shown, QPoint(4, c.expected + 1), skinPicture("PicHandle2")));
    }
}

INSTANTIATE_TEST_SUITE_P(Slider, HandlePosition,
                         ::testing::Values(HandleCase{0, 0, 100, 0, 10}, HandleCase{0, 0, 100, 50, 88},
                                           HandleCase{0, 0, 100, 100, 166}, HandleCase{0, -100, 100, 50, 128},
                                           // Resting on the bottom cap at Min, under the top cap at Max.
                                           HandleCase{1, 0, 100, 0, 170}, HandleCase{1, 0, 100, 100, 14}));

TEST(SliderPaint, CapsSitAtBothEnds) {
    SliderHost horizontal(3000, 300);
    const QImage h = horizontal.picture();
    EXPECT_TRUE(holdsPicture(h, QPoint(0, 0), skinPicture("PicLeft")));
    EXPECT_TRUE(holdsPicture(h, QPoint(186, 0), skinPicture("PicRight")));  // pixels 186 to 199

    SliderHost vertical(300, 3000, {{"Style", 1}});
    const QImage v = vertical.picture();
    EXPECT_TRUE(holdsPicture(v, QPoint(0, 0), skinPicture("PicUp")));
    EXPECT_TRUE(holdsPicture(v, QPoint(0, 189), skinPicture("PicDown")));
}

// The channel (rows or columns 6 to 12) of the filled part shows the fill colour and that of the
// empty part BackColor; the rim and bevel around it keep the skin's pixels.
TEST(SliderPaint, ChannelRowsShowFillAndBackColourAndTheRimStays) {
    const QColor dark(64, 64, 64);
    const QColor orange(200, 100, 0);  // halfway from ForeColor (200, 200, 0) to ForeColor2 (200, 0, 0)
    for (int32_t style : {0, 1}) {
        SCOPED_TRACE(style == 0 ? "horizontal" : "vertical");
        SliderHost host(style == 0 ? 3000 : 300, style == 0 ? 300 : 3000,
                        {{"Style", style}, {"Min", 0}, {"BackColor", Variant::fromColor(0x404040)}});
        const QImage shown = host.picture();
        const QImage fullSlice = skinPicture(style == 0 ? "PicFullFill" : "PicFullFill2");
        const QImage emptySlice = skinPicture(style == 0 ? "PicEmptyFill" : "PicEmptyFill2");
        // Value 50 of 0..100: horizontal handle at 88, so filled 11..87 and empty 107..185;
        // vertical handle top at 92, so empty 14..91 and filled 111..188.
        const std::pair<int, int> filled = style == 0 ? std::pair{11, 87} : std::pair{111, 188};
        const std::pair<int, int> empty = style == 0 ? std::pair{107, 185} : std::pair{14, 91};
        for (int across = 0; across < 20; ++across) {
            const bool channel = across >= 6 && across <= 12;
            for (int along : {filled.first, (filled.first + filled.second) / 2, filled.second}) {
                const QColor seen = style == 0 ? pixel(shown, along, across) : pixel(shown, across, along);
                const QColor rim = style == 0 ? pixel(fullSlice, 0, across) : pixel(fullSlice, across, 0);
                EXPECT_EQ(seen, channel ? orange : rim) << "filled at " << along << ", " << across;
            }
            for (int along : {empty.first, (empty.first + empty.second) / 2, empty.second}) {
                const QColor seen = style == 0 ? pixel(shown, along, across) : pixel(shown, across, along);
                const QColor rim = style == 0 ? pixel(emptySlice, 0, across) : pixel(emptySlice, across, 0);
                EXPECT_EQ(seen, channel ? dark : rim) << "empty at " << along << ", " << across;
            }
        }
    }
}

struct FillCase {
    int32_t min, max, value;
    rt::OleColor foreColor, foreColor2;
    QColor expected;
};

class FillColour : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillColour, MovesFromForeColorToForeColor2WithTheValue) {
    const FillCase c = GetParam();
    SliderHost host(3000, 300);
    host.put(dispid::ForeColor, Variant::fromColor(c.foreColor));
    host.put(dispid::ForeColor2, Variant::fromColor(c.foreColor2));
    host.put(dispid::Min, c.min);
    host.put(dispid::Max, c.max);
    host.put(dispid::Value, c.value);
    EXPECT_EQ(pixel(host.picture(), 14, 9), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Slider, FillColour,
    ::testing::Values(FillCase{-100, 100, 0, rt::RGB(200, 200, 0), rt::RGB(200, 0, 0), QColor(200, 100, 0)},
                      FillCase{-100, 100, 50, rt::RGB(200, 200, 0), rt::RGB(200, 0, 0), QColor(200, 50, 0)},
                      FillCase{-100, 100, 100, rt::RGB(200, 200, 0), rt::RGB(200, 0, 0), QColor(200, 0, 0)},
                      FillCase{0, 100, 25, rt::RGB(0, 0, 0), rt::RGB(40, 80, 160), QColor(10, 20, 40)},
                      // Each channel rounds half to even: 0.5 x 255 = 127.5 becomes 128.
                      FillCase{0, 100, 50, rt::RGB(0, 0, 0), rt::RGB(255, 255, 255), QColor(128, 128, 128)}));

TEST(SliderPaint, FillFollowsTheHandleWhileDraggingAndIsHeldAt255) {
    // Horizontal 200 pixels: the pointer at 97 leaves DragPos 87.5, half of the 175 pixels between
    // the caps, so the fill is half of ForeColor2.
    SliderHost horizontal(
        3000, 300,
        {{"Min", 0}, {"ForeColor", Variant::fromColor(0)}, {"ForeColor2", Variant::fromColor(rt::RGB(200, 0, 0))}});
    horizontal.dragTo({97, 10});
    EXPECT_EQ(pixel(horizontal.picture(), 14, 9), QColor(100, 0, 0));

    // Vertical 200 pixels at the top of the travel: DragPos 186 of 175 would give red 271.
    SliderHost vertical(300, 3000,
                        {{"Style", 1},
                         {"Min", 0},
                         {"ForeColor", Variant::fromColor(0)},
                         {"ForeColor2", Variant::fromColor(rt::RGB(255, 0, 0))}});
    vertical.dragTo({10, 5});
    EXPECT_EQ(pixel(vertical.picture(), 9, 100), QColor(255, 0, 0));
}

}  // namespace
