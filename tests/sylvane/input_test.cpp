// Keys, drags, clicks and the size rules of the slider, driven through its window as a user
// would and read back through its dispatch ids and events.
#include "sylvane_host.h"
#include "test_support.h"

#include "com/control.h"
#include "com/dispatch.h"
#include "com/loader.h"

#include <QApplication>
#include <QMouseEvent>
#include <climits>
#include <gtest/gtest.h>

using namespace sylvane_test;

namespace {

struct KeyCase {
    const char* name;
    int32_t value;
    Qt::Key key;
    bool enabled;
    int32_t expected;
};

class SliderKeys : public ::testing::TestWithParam<KeyCase> {};

// Only the left and right arrows move the value, by one, whatever Enabled says; every key raises
// Change once, moved or not.
TEST_P(SliderKeys, MoveByOneAndRaiseChange) {
    const KeyCase c = GetParam();
    SliderHost host(3000, 300, {{"Min", 0}, {"Value", c.value}, {"Enabled", c.enabled}});
    host.takeEvents();
    host.key(c.key);
    EXPECT_EQ(host.get(dispid::Value), c.expected);
    EXPECT_EQ(host.takeEvents(), QStringList{"Change"});
}

INSTANTIATE_TEST_SUITE_P(
    Slider, SliderKeys,
    ::testing::Values(KeyCase{"LeftAtMin", 0, Qt::Key_Left, true, 0},
                      KeyCase{"RightAtMax", 100, Qt::Key_Right, true, 100}, KeyCase{"Left", 50, Qt::Key_Left, true, 49},
                      KeyCase{"Right", 50, Qt::Key_Right, true, 51}, KeyCase{"Up", 50, Qt::Key_Up, true, 50},
                      KeyCase{"Down", 50, Qt::Key_Down, true, 50}, KeyCase{"LetterA", 50, Qt::Key_A, true, 50},
                      KeyCase{"LeftDisabled", 50, Qt::Key_Left, false, 49},
                      KeyCase{"RightDisabled", 50, Qt::Key_Right, false, 51}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A key step past the 32-bit range stays at the end of the range.
TEST(SliderInput, KeyStepAtTheEndOfThe32BitRangeStaysThere) {
    SliderHost host;
    host.put(dispid::Min, INT32_MIN);
    host.put(dispid::Value, INT32_MIN);
    host.key(Qt::Key_Left);
    EXPECT_EQ(host.get(dispid::Value), INT32_MIN);
    host.put(dispid::Max, INT32_MAX);
    host.put(dispid::Value, INT32_MAX);
    host.key(Qt::Key_Right);
    EXPECT_EQ(host.get(dispid::Value), INT32_MAX);
}

struct DragCase {
    int32_t style;
    QPointF pointer;  // pixels of the control
    int32_t expectedValue;
    int expectedHandle;  // left edge (horizontal) or top edge (vertical)
};

class SliderDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(SliderDrag, PointerSetsValueAndHandle) {
    const DragCase c = GetParam();
    SliderHost host(c.style == 0 ? 3000 : 300, c.style == 0 ? 300 : 3000, {{"Style", c.style}, {"Min", 0}});
    host.takeEvents();
    host.press(c.pointer);
    host.moveTo(c.pointer);
    EXPECT_EQ(host.get(dispid::Value), c.expectedValue);
    EXPECT_EQ(host.takeEvents(), QStringList{"Change"});
    const QImage shown = host.picture();
    if (c.style == 0)
        EXPECT_TRUE(holdsPicture(shown, QPoint(c.expectedHandle, 4), skinPicture("PicHandle")));
    else
        EXPECT_TRUE(holdsPicture(shown, QPoint(4, c.expectedHandle), skinPicture("PicHandle2")));
}

INSTANTIATE_TEST_SUITE_P(Slider, SliderDrag,
                         ::testing::Values(
                             // Pixel 97 gives Value 50 and DragPos 87.5, drawn at 88.
                             DragCase{0, {97, 10}, 50, 88},
                             // Pixel 5 gives -9, clamped to 0; the pointer is held at 292.5 twips, DragPos 10.
                             DragCase{0, {5, 10}, 0, 10},
                             // Past the right end: the pointer is held at the end of the travel, DragPos 167.
                             DragCase{0, {199, 10}, 100, 167},
                             // Vertical: the top is Max; the handle hangs 4 pixels lower than the pointer's centre.
                             DragCase{1, {10, 5}, 100, 14}, DragCase{1, {10, 100}, 48, 94}));

TEST(SliderInput, DraggedHandleStaysUntilTheNextSetterWhileSnapHoldsItAtTheValue) {
    // Pixel 100: Value 52, whose own position is 92, while the pointer leaves DragPos 90.5 (90).
    SliderHost loose(3000, 300, {{"Min", 0}});
    loose.dragTo({100, 10});
    ASSERT_EQ(loose.get(dispid::Value), 52);
    EXPECT_TRUE(holdsPicture(loose.picture(), QPoint(90, 4), skinPicture("PicHandle")));
    loose.put(dispid::Value, 52);
    EXPECT_TRUE(holdsPicture(loose.picture(), QPoint(92, 4), skinPicture("PicHandle")));

    SliderHost snapped(3000, 300, {{"Min", 0}, {"Snap", true}});
    snapped.press({100, 10});
    snapped.moveTo({100, 10});
    EXPECT_TRUE(holdsPicture(snapped.picture(), QPoint(92, 4), skinPicture("PicHandle")));
}

TEST(SliderInput, DragNeedsEnabledAndTheLeftButtonAlone) {
    SliderHost host(3000, 300, {{"Min", 0}, {"Enabled", false}});
    host.takeEvents();
    host.press({150, 10});
    host.moveTo({150, 10});
    EXPECT_EQ(host.get(dispid::Value), 50);
    EXPECT_EQ(host.takeEvents(), QStringList{});

    host.put(dispid::Enabled, true);
    host.takeEvents();
    host.moveTo({150, 10}, Qt::RightButton);
    host.moveTo({150, 10}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(host.get(dispid::Value), 50);
    EXPECT_EQ(host.takeEvents(), QStringList{});
}

TEST(SliderInput, ClickWithoutMovingRaisesMouseUpAndClickOnly) {
    SliderHost host(3000, 300, {{"Min", 0}});
    host.takeEvents();
    host.press({150, 10});
    host.release({150, 10});
    EXPECT_EQ(host.get(dispid::Value), 50);
    EXPECT_EQ(host.takeEvents(), (QStringList{"MouseUp 1 0 2250 150", "Click"}));
    // The second press of a double click is no click.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(150, 10), host.widget()->mapToGlobal(QPointF(150, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(host.widget(), &twice);
    host.release({150, 10});
    EXPECT_EQ(host.takeEvents(), (QStringList{"MouseUp 1 0 2250 150"}));
}

TEST(SliderInput, MouseUpPassesButtonShiftAndTwipsUnchanged) {
    SliderHost host(3000, 300);
    host.takeEvents();
    host.press({30.5, 7}, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    host.release({30.5, 7}, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(host.takeEvents(), (QStringList{"MouseUp 2 5 457.5 105", "Click"}));
    // Released off the control: MouseUp with the coordinates outside, no Click.
    host.press({30, 7});
    host.release({250, -4});
    EXPECT_EQ(host.takeEvents(), (QStringList{"MouseUp 1 0 3750 -60"}));
}

TEST(SliderInput, StyleTurnsTheSliderAndResizeKeepsItsLimits) {
    SliderHost host(3000, 300);
    host.put(dispid::Style, 1);
    EXPECT_EQ(host.control().width(), 300);
    EXPECT_EQ(host.control().height(), 3000);
    host.put(dispid::Style, 0);
    EXPECT_EQ(host.control().width(), 3000);
    EXPECT_EQ(host.control().height(), 300);

    // At least two caps and two handles long (63 pixels), exactly as thick as the caps.
    host.control().move(150, 150, 300, 1000);
    EXPECT_EQ(host.control().width(), 945);
    EXPECT_EQ(host.control().height(), 300);
    host.put(dispid::Style, 1);
    host.control().move(150, 150, 3000, 150);
    EXPECT_EQ(host.control().width(), 300);
    EXPECT_EQ(host.control().height(), 945);
}

// A host that places and shows the control without having its values read still gets a slider
// that keeps the size rules.
TEST(SliderInput, ControlShownWithoutStoredValuesKeepsTheSizeRules) {
    useTestRegistry();
    auto slider = com::createObject<com::IControl>(*com::Guid::parse(QString(SliderClassId)));
    QWidget window;
    QWidget* shown = slider->createWidget(&window);
    shown->setGeometry(10, 10, 30, 50);
    window.show();
    shown->show();
    EXPECT_EQ(shown->size(), QSize(63, 20));
    com::putProperty(slider.query<com::IDispatch>().get(), dispid::Style, 1);
    EXPECT_EQ(shown->size(), QSize(20, 63));
    slider->close();
}

TEST(SliderInput, StyleAndTheSwitchesRaiseNoChange) {
    SliderHost host;
    host.takeEvents();
    host.put(dispid::Style, 1);
    host.put(dispid::Enabled, false);
    host.put(dispid::Snap, true);
    EXPECT_EQ(host.takeEvents(), QStringList{});
}

}  // namespace
