// The LED bar as a control on a window: showing, property assignments, orientation swaps, the
// rotated font, persistence and the rounded window region.
#include "ledprogress/LedProgress.h"
#include "ledprogress/led_drawing.h"

#include "controls_fixture.h"

#include <QRegion>
#include <QWidget>

namespace {

using namespace ledbar;

const QColor White{255, 255, 255};

class LedWindow : public forms::Form {
public:
    LedProgress Led1{this, {.left = 150, .top = 150, .width = 4800, .height = 390}};
    LedWindow() {
        setBorderStyle(forms::BorderNone);
        setClientSize(9000, 7500);
    }
};

QColor pixel(const LedProgress& bar, int x, int y) { return bar.image().pixelColor(x, y); }

TEST_F(ControlsTest, ShownBarDrawsInPixelsWithItsGreyBorder) {
    auto& window = forms::the<LedWindow>();
    window.Show();
    LedProgress& bar = window.Led1;
    EXPECT_EQ(bar.ScaleMode(), forms::ScalePixels);
    EXPECT_DOUBLE_EQ(bar.ScaleWidth(), 320);
    EXPECT_DOUBLE_EQ(bar.ScaleHeight(), 26);
    EXPECT_EQ(bar.ForeColor(), rt::RGB(190, 190, 190));
    EXPECT_EQ(bar.image().size(), QSize(320, 26));
    EXPECT_EQ(pixel(bar, 160, 0), BorderColor);
    EXPECT_EQ(pixel(bar, 160, 13), White);  // Value 0: nothing but the border

    bar.setValue(100);
    EXPECT_EQ(pixel(bar, 100, 15), LevelColor);
    EXPECT_EQ(pixel(bar, 100, 5), LevelHighlight);
    EXPECT_EQ(pixel(bar, 250, 15), YellowColor);
    EXPECT_EQ(pixel(bar, 300, 15), RedColor);
    EXPECT_EQ(pixel(bar, 311, 15), White);  // the last separator
}

TEST_F(ControlsTest, EveryAssignmentStoresReportsAndRedraws) {
    auto& window = forms::the<LedWindow>();
    window.Show();
    LedProgress& bar = window.Led1;
    QStringList reported;
    bar.setPropertyChangedHandler([&](const QString& name) { reported << name; });

    bar.setValue(60);
    EXPECT_EQ(bar.Value(), 60);
    EXPECT_EQ(pixel(bar, 185, 15), LevelColor);  // 60 % ends at 192

    bar.setZoneYellow(50);  // yellow from 160 now
    EXPECT_EQ(bar.ZoneYellow(), 50);
    EXPECT_EQ(pixel(bar, 185, 15), YellowColor);

    bar.setZoneRed(55);  // red from 176, covering the yellow
    EXPECT_EQ(bar.ZoneRed(), 55);
    EXPECT_EQ(pixel(bar, 185, 15), RedColor);
    EXPECT_EQ(pixel(bar, 170, 15), YellowColor);

    EXPECT_FALSE(bar.ShowText());
    bar.setShowText(true);
    EXPECT_TRUE(bar.ShowText());
    bool dark = false;
    for (int x = 130; x < 190 && !dark; ++x)
        for (int y = 4; y < 22 && !dark; ++y) dark = pixel(bar, x, y).lightness() < 90;
    EXPECT_TRUE(dark) << "no text drawn";

    bar.setValue(-5);
    EXPECT_EQ(bar.Value(), -5);  // not limited
    EXPECT_EQ(pixel(bar, 20, 20), White);

    EXPECT_EQ(reported, (QStringList{"Value", "ZoneYellow", "ZoneRed", "ShowText", "Value"}));
}

// A bar added to a window already on screen gets its Show as well: pixels, the grey border,
// its drawing.
TEST_F(ControlsTest, BarAddedToAShownWindowDrawsInPixels) {
    auto& window = forms::the<LedWindow>();
    window.Show();
    LedProgress added(&window, {.left = 150, .top = 1500, .width = 4800, .height = 390});
    added.setValue(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(added.ScaleMode(), forms::ScalePixels);
    EXPECT_DOUBLE_EQ(added.ScaleWidth(), 320);
    EXPECT_EQ(added.ForeColor(), rt::RGB(190, 190, 190));
    EXPECT_EQ(pixel(added, 160, 0), BorderColor);
    EXPECT_EQ(pixel(added, 185, 15), LevelColor);  // 60 % ends at 192
    EXPECT_EQ(pixel(added, 200, 15), White);
}

// Nobody sees a bar that is not on screen: its assignments are kept and drawn when it shows,
// the latest one only.
TEST_F(ControlsTest, BarNotOnScreenDrawsWhenItShows) {
    auto& window = forms::the<LedWindow>();
    LedProgress& bar = window.Led1;
    bar.setValue(30);
    bar.setValue(60);  // a window never shown yet
    EXPECT_EQ(bar.Value(), 60);
    EXPECT_TRUE(bar.drawPending());

    window.Show();
    EXPECT_FALSE(bar.drawPending());
    EXPECT_EQ(pixel(bar, 185, 15), LevelColor);  // 60 % ends at 192
    EXPECT_EQ(pixel(bar, 200, 15), White);

    window.Hide();
    bar.setValue(100);
    EXPECT_TRUE(bar.drawPending());
    EXPECT_EQ(pixel(bar, 300, 15), White);  // still the last drawing
    window.Show();
    EXPECT_EQ(pixel(bar, 300, 15), RedColor);

    bar.setVisible(false);  // the bar itself hidden in a shown window
    bar.setZoneRed(95);
    EXPECT_TRUE(bar.drawPending());
    bar.setVisible(true);
    EXPECT_FALSE(bar.drawPending());
    EXPECT_EQ(pixel(bar, 300, 15), YellowColor);
}

TEST_F(ControlsTest, EachOrientationAssignmentSwapsTheBar) {
    auto& window = forms::the<LedWindow>();
    window.Show();
    LedProgress& bar = window.Led1;
    bar.setValue(50);
    EXPECT_FALSE(bar.hasRotatedFont());

    bar.setOrientation(1);
    EXPECT_DOUBLE_EQ(bar.Width(), 390);
    EXPECT_DOUBLE_EQ(bar.Height(), 4800);
    EXPECT_EQ(bar.image().size(), QSize(26, 320));
    EXPECT_TRUE(bar.hasRotatedFont());
    EXPECT_EQ(pixel(bar, 13, 200), LevelColor);  // level from y = 160 down
    EXPECT_EQ(pixel(bar, 13, 150), White);

    // The same value again swaps back: the first shape, still laid out vertically (50 % of
    // 26 rows: the lower 13 rows, full width).
    bar.setOrientation(1);
    EXPECT_DOUBLE_EQ(bar.Width(), 4800);
    EXPECT_DOUBLE_EQ(bar.Height(), 390);
    EXPECT_EQ(pixel(bar, 160, 20), LevelColor);
    EXPECT_EQ(pixel(bar, 160, 8), White);
    EXPECT_EQ(pixel(bar, 311, 20), LevelColor);  // no vertical separators
    EXPECT_EQ(bar.Orientation(), 1);
}

TEST_F(ControlsTest, AnOrientationOtherThanOneLaysOutVerticallyAndKeepsTheFont) {
    auto& window = forms::the<LedWindow>();
    window.Show();
    LedProgress& bar = window.Led1;
    bar.setValue(50);
    bar.setOrientation(2);
    EXPECT_DOUBLE_EQ(bar.Height(), 4800);
    EXPECT_FALSE(bar.hasRotatedFont());  // only 1 makes one
    EXPECT_EQ(pixel(bar, 13, 200), LevelColor);
    EXPECT_EQ(pixel(bar, 13, 150), White);

    bar.setOrientation(1);              // swapped back to 4800 x 390
    bar.setOrientation(0);              // and once more: 390 x 4800, laid out horizontally
    EXPECT_TRUE(bar.hasRotatedFont());  // kept until the bar ends
    EXPECT_DOUBLE_EQ(bar.Height(), 4800);
    EXPECT_EQ(pixel(bar, 8, 200), LevelColor);  // 50 % of 26 columns
    EXPECT_EQ(pixel(bar, 20, 200), White);
}

TEST_F(ControlsTest, PersistenceWritesOnlyWhatDiffersInItsOrder) {
    auto& window = forms::the<LedWindow>();
    LedProgress& bar = window.Led1;
    EXPECT_TRUE(bar.save().isEmpty());

    bar.setZoneRed(95);
    bar.setValue(12);
    bar.setOrientation(1);
    bar.setZoneYellow(70);  // the default: not written
    const com::PropertyBag bag = bar.save();
    EXPECT_EQ(bag.keys(), (QStringList{"Orientation", "Value", "ZoneRed"}));
    EXPECT_EQ(bag.readProperty("Orientation", 0).toInt32(), 1);
    EXPECT_EQ(bag.readProperty("Value", 0).toInt16(), 12);
    EXPECT_EQ(bag.readProperty("ZoneRed", 0).toInt16(), 95);

    bar.setShowText(true);
    bar.setZoneYellow(-3);
    bar.setOrientation(0);
    EXPECT_EQ(bar.save().keys(), (QStringList{"ShowText", "Value", "ZoneYellow", "ZoneRed"}));
}

TEST_F(ControlsTest, ReadingAssignsTheFieldsWithoutSwapOrReport) {
    auto& window = forms::the<LedWindow>();
    LedProgress& bar = window.Led1;
    QStringList reported;
    bar.setPropertyChangedHandler([&](const QString& name) { reported << name; });

    bar.load(com::PropertyBag{{"Orientation", int32_t(1)}, {"Value", int16_t(40)}, {"ShowText", true}});
    EXPECT_EQ(bar.Orientation(), 1);
    EXPECT_EQ(bar.Value(), 40);
    EXPECT_TRUE(bar.ShowText());
    EXPECT_EQ(bar.ZoneYellow(), 70);  // missing keys read as their defaults
    EXPECT_EQ(bar.ZoneRed(), 90);
    EXPECT_TRUE(bar.hasRotatedFont());
    EXPECT_DOUBLE_EQ(bar.Width(), 4800);  // no swap: the stored size is already the shape
    EXPECT_TRUE(reported.isEmpty());

    forms::destroyAllWindows();
    auto& other = forms::the<LedWindow>();
    other.Led1.load(com::PropertyBag{{"Orientation", int32_t(2)}, {"ZoneYellow", int16_t(60)}});
    EXPECT_FALSE(other.Led1.hasRotatedFont());
    EXPECT_EQ(other.Led1.ZoneYellow(), 60);
    EXPECT_EQ(other.Led1.Value(), 0);
}

TEST_F(ControlsTest, TheWindowIsClippedToARoundedRectangle) {
    auto& window = forms::the<LedWindow>();
    window.Show();
    const QRegion region = window.Led1.widget()->mask();
    ASSERT_FALSE(region.isEmpty());
    // One pixel beyond the client area at the right and bottom, corners cut away.
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 321, 27));
    for (const QPoint corner : {QPoint(0, 0), QPoint(320, 0), QPoint(0, 26), QPoint(320, 26)})
        EXPECT_FALSE(region.contains(corner)) << corner.x() << ", " << corner.y();
    for (const QPoint inside : {QPoint(160, 13), QPoint(160, 0), QPoint(0, 13), QPoint(319, 13), QPoint(2, 2)})
        EXPECT_TRUE(region.contains(inside)) << inside.x() << ", " << inside.y();

    // A new size gives a new region.
    window.Led1.setOrientation(1);
    EXPECT_EQ(window.Led1.widget()->mask().boundingRect(), QRect(0, 0, 27, 321));
}

}  // namespace
