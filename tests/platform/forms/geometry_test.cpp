// Outer and client sizes, whole pixels against exact twips, Resize at once, and the size of a
// minimized window.
#include "forms_fixture.h"

#include <QWidget>

namespace {

// Fixed-border window whose label and picture box have the same odd twip sizes, so the lightweight
// label's exact twips can be set against the windowed box's whole pixels; resizes counts Resize
// events.
class FixedWindow : public forms::Form {
public:
    forms::Label label{this, {.left = 1000, .top = 500, .width = 1007, .height = 333}};
    forms::PictureBox box{this, {.left = 1007, .top = 500, .width = 1007, .height = 333}};
    int resizes = 0;
    FixedWindow() {
        setBorderStyle(forms::BorderFixedSingle);
        setClientSize(7500, 4500);  // 500 x 300 pixels
        Resize = [this] { ++resizes; };
    }
};

// With no border the outer size is the client size: 7935 and 6435 twips are exactly 529 and 429
// pixels.
class BorderlessWindow : public forms::Form {
public:
    BorderlessWindow() {
        setBorderStyle(forms::BorderNone);
        setClientSize(7935, 6435);
    }
};

TEST_F(FormsTest, OuterSizeIsClientPlusTheFixedFrame) {
    auto& fixed = forms::the<FixedWindow>();
    EXPECT_EQ(fixed.widget()->size(), QSize(500, 300));
    // The fixed frame adds 3 px on each side across and 24 + 3 px down: (506 x 15) = 7590 and (327
    // x 15) = 4905 twips.
    EXPECT_DOUBLE_EQ(fixed.Width(), (500 + 3 + 3) * 15);
    EXPECT_DOUBLE_EQ(fixed.Height(), (300 + 24 + 3) * 15);
    EXPECT_DOUBLE_EQ(fixed.ScaleWidth(), 7500);

    // An outer size sets the client area inside the frame, in whole pixels.
    fixed.setWidth(12841);  // 856.07 px outer
    // The outer width is rounded to 856 pixels, 12840 twips, and the client keeps 856 - 6 = 850 of
    // them.
    EXPECT_DOUBLE_EQ(fixed.Width(), 856 * 15);
    EXPECT_EQ(fixed.widget()->width(), 850);
    fixed.setHeight(4800);
    // 4800 twips is 320 px outer, less the 27 px of frame height.
    EXPECT_EQ(fixed.widget()->height(), 320 - 27);

    auto& borderless = forms::the<BorderlessWindow>();
    EXPECT_DOUBLE_EQ(borderless.Width(), 7935);
    EXPECT_DOUBLE_EQ(borderless.Height(), 6435);
    EXPECT_EQ(borderless.widget()->size(), QSize(529, 429));
}

TEST_F(FormsTest, ResizeIsRaisedAtOnceAlsoWhileHidden) {
    auto& window = forms::the<FixedWindow>();
    ASSERT_FALSE(window.Visible());
    window.resizes = 0;
    window.setWidth(9000);
    EXPECT_EQ(window.resizes, 1);
    // Setting the same width again raises no Resize, while minimizing and restoring each raise one
    // at once.
    window.setWidth(9000);  // no change, no event
    EXPECT_EQ(window.resizes, 1);
    window.setWindowState(forms::StateMinimized);
    EXPECT_EQ(window.resizes, 2);
    window.setWindowState(forms::StateNormal);
    EXPECT_EQ(window.resizes, 3);
}

TEST_F(FormsTest, AMinimizedWindowRefusesASizeChange) {
    auto& window = forms::the<FixedWindow>();
    window.Show();
    window.setWindowState(forms::StateMinimized);
    const double width = window.Width();
    // The unary plus turns both captureless lambdas into plain function pointers, so the braced
    // list has a single element type.
    for (auto change : {+[](FixedWindow& w) { w.setWidth(15000); }, +[](FixedWindow& w) { w.setHeight(6000); }}) {
        try {
            change(window);
            ADD_FAILURE() << "no error for a minimized window";
        } catch (const rt::RuntimeError& e) {
            // Each refused size change raises error 384 and leaves the width as it was.
            EXPECT_EQ(e.number(), 384);
        }
    }
    EXPECT_DOUBLE_EQ(window.Width(), width);
    // A handler that skips failing statements goes on; once restored the size changes again.
    window.setWindowState(forms::StateNormal);
    window.setWidth(15000);
    EXPECT_DOUBLE_EQ(window.Width(), 15000);
}

TEST_F(FormsTest, LightweightControlsKeepTwipsWindowedOnesWholePixels) {
    auto& window = forms::the<FixedWindow>();
    EXPECT_DOUBLE_EQ(window.label.Left(), 1000);
    EXPECT_DOUBLE_EQ(window.label.Width(), 1007);
    // Left 1007 twips is 67.13 px, stored as 67 px = 1005 twips; height 333 twips is 22.2 px,
    // stored as 22 px = 330 twips.
    EXPECT_DOUBLE_EQ(window.box.Left(), 1005);  // 67.13 px -> 67
    EXPECT_DOUBLE_EQ(window.box.Width(), 1005);
    EXPECT_DOUBLE_EQ(window.box.Height(), 330);  // 22.2 px -> 22
    EXPECT_EQ(window.box.widget()->geometry(), QRect(67, 33, 67, 22));

    // The label keeps exact twips, so adding 10 gives exactly 1010.
    window.label.setLeft(window.label.Left() + 10);
    EXPECT_DOUBLE_EQ(window.label.Left(), 1010);
    // 1015 twips is 67.67 px, rounded to 68 px = 1020 twips.
    window.box.setLeft(window.box.Left() + 10);  // 67.67 px -> 68
    EXPECT_DOUBLE_EQ(window.box.Left(), 1020);
    // Halves go to the even pixel: 37.5 px -> 38, 38.5 px -> 38.
    window.box.setTop(562.5);
    EXPECT_EQ(window.box.widget()->y(), 38);
    window.box.setTop(577.5);
    EXPECT_EQ(window.box.widget()->y(), 38);

    try {
        // A negative width is refused with error 380.
        window.label.setWidth(-1);
        ADD_FAILURE() << "a negative width was taken";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
    }
}

class PixelWindow : public forms::Form {
public:
    forms::Label label{this, {.left = 10, .top = 20, .width = 30, .height = 40}};
    PixelWindow() {
        setScaleMode(forms::ScalePixels);
        // Move runs after the scale mode switches to pixels, so these numbers are read as pixels.
        label.Move(10, 20, 30, 40);
    }
};

TEST_F(FormsTest, AWindowInPixelsPlacesItsControlsInPixels) {
    auto& window = forms::the<PixelWindow>();
    EXPECT_DOUBLE_EQ(window.label.Left(), 10);
    EXPECT_EQ(window.label.pixelRect(), QRect(10, 20, 30, 40));
    // The same 10 px left edge is 10 x 15 = 150 twips.
    EXPECT_DOUBLE_EQ(window.label.twipsRect().left, 150);
    // The window's own place stays in twips.
    window.setLeft(1500);
    EXPECT_DOUBLE_EQ(window.Left(), 1500);
}

}  // namespace
