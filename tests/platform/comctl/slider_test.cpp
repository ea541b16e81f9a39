// The common-controls slider: the mixer's volume slider (vertical, Min at the top) and balance
// slider under real mouse and keys; Scroll only for the user's changes; bad settings refused.
#include "comctl/slider.h"
#include "comctl_fixture.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

class MixerStrip : public forms::Form {
public:
    // Members are built in declaration order, so VolFrame exists before the constructor passes
    // &VolFrame to VolumeControls.add, and both sliders sit inside that frame.
    forms::Frame VolFrame{this, {.left = 0, .top = 0, .width = 705, .height = 3285}, "Master"};
    forms::ControlArray<comctl::Slider> VolumeControls;
    comctl::Slider BalanceControl{&VolFrame,
                                  {.left = 45, .top = 3000, .width = 600, .height = 225},
                                  {.orientation = comctl::Slider::Horizontal,
                                   .min = -100,
                                   .max = 100,
                                   .smallChange = 5,
                                   .largeChange = 10,
                                   .value = 0}};
    // Bound in the constructor to the slider that VolumeControls.add returns for index 5, so tests
    // can reach it by name or through VolumeControls(5).
    comctl::Slider& VolumeControl;
    // Each Scroll handler appends the value current when it runs, so a vector gives the exact
    // order of user-caused changes and stays empty after changes made by code.
    std::vector<int32_t> volumeScrolls;
    std::vector<int32_t> balanceScrolls;
    // The volume slider is an element of a control array, as in the mixer panel.
    MixerStrip()
        : VolumeControl(VolumeControls.add(5, &VolFrame, forms::Rect{0, 480, 510, 2355},
                                           comctl::Slider::Settings{.orientation = comctl::Slider::Vertical,
                                                                    .min = 0,
                                                                    .max = 65535,
                                                                    .smallChange = 1,
                                                                    .largeChange = 200,
                                                                    .value = 32768})) {
        setClientSize(1500, 3500);
        // The handlers are set after both sliders were built with their starting values, so those
        // values never reach the vectors.
        VolumeControl.Scroll = [this] { volumeScrolls.push_back(VolumeControl.Value()); };
        BalanceControl.Scroll = [this] { balanceScrolls.push_back(BalanceControl.Value()); };
    }
};

// Assumes the slider's widget is a QSlider; static_cast checks nothing.
QSlider* qslider(comctl::Slider& slider) { return static_cast<QSlider*>(slider.widget()); }

// Fills the style option from the slider's current state so the style's SC_SliderHandle rectangle
// is where the thumb is drawn, in widget coordinates.
QRect handleRect(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    // A vertical slider counts as upside down unless its appearance is inverted, which is what
    // puts its handle in the drawn place.
    option.upsideDown =
        slider->orientation() == Qt::Horizontal ? slider->invertedAppearance() : !slider->invertedAppearance();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// Press, four moves at quarter steps, release: from y=100 to y=-40 the moves land at 65, 30, -5
// and -40, and each reports the left button held so the slider takes them as a drag.
void drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

TEST_F(ComctlTest, ValuesSetByCodeRaiseNoScroll) {
    auto& window = forms::the<MixerStrip>();
    window.Show();
    // Only the last value, 1, should remain, and none of the four may raise Scroll.
    for (int32_t value : {0, 65535, 32768, 1}) window.VolumeControl.setValue(value);
    window.BalanceControl.setValue(-100);
    EXPECT_EQ(window.VolumeControl.Value(), 1);
    EXPECT_EQ(window.VolumeControls(5).Index(), 5);
    EXPECT_EQ(qslider(window.VolumeControl)->value(), 1);
    // Narrowing the range moves the value to its new end, silently.
    window.BalanceControl.setMin(-50);
    EXPECT_EQ(window.BalanceControl.Value(), -50);
    EXPECT_TRUE(window.volumeScrolls.empty());
    EXPECT_TRUE(window.balanceScrolls.empty());
}

TEST_F(ComctlTest, KeysMoveByTheSmallAndLargeChangeAndRaiseScroll) {
    auto& window = forms::the<MixerStrip>();
    window.Show();
    QWidget* volume = window.VolumeControl.widget();
    // The vertical slider has Min at the top: Down moves the thumb down, to higher values.
    QTest::keyClick(volume, Qt::Key_Down);
    QTest::keyClick(volume, Qt::Key_PageDown);
    QTest::keyClick(volume, Qt::Key_Up);
    QTest::keyClick(volume, Qt::Key_Home);
    QTest::keyClick(volume, Qt::Key_Home);  // already at the top: no change, no Scroll
    // Trace from 32768: Down +1 gives 32769, PageDown +200 gives 32969, Up -1 gives 32968, Home
    // gives 0, and the second Home adds nothing.
    EXPECT_EQ(window.volumeScrolls, (std::vector<int32_t>{32769, 32969, 32968, 0}));

    // The same keys act the same way on the horizontal slider.
    QWidget* balance = window.BalanceControl.widget();
    QTest::keyClick(balance, Qt::Key_Right);
    QTest::keyClick(balance, Qt::Key_Left);
    QTest::keyClick(balance, Qt::Key_Up);
    QTest::keyClick(balance, Qt::Key_Down);
    QTest::keyClick(balance, Qt::Key_PageUp);
    QTest::keyClick(balance, Qt::Key_PageDown);
    QTest::keyClick(balance, Qt::Key_End);
    QTest::keyClick(balance, Qt::Key_Right);  // at Max already
    // Trace from 0: Right 5, Left 0, Up -5, Down 0, PageUp -10, PageDown 0, End 100; the last
    // Right at Max adds nothing.
    EXPECT_EQ(window.balanceScrolls, (std::vector<int32_t>{5, 0, -5, 0, -10, 0, 100}));
}

TEST_F(ComctlTest, DraggingTheThumbRaisesScrollWithTheValueUnderThePointer) {
    auto& window = forms::the<MixerStrip>();
    window.Show();
    QSlider* volume = qslider(window.VolumeControl);
    const QRect thumb = handleRect(volume);
    ASSERT_TRUE(volume->rect().contains(thumb.center()));
    // The thumb of 32768 sits near the middle of the track.
    EXPECT_NEAR(thumb.center().y(), volume->height() / 2, volume->height() / 8);

    // Dragged to the top: the full level's end, Min.
    drag(volume, thumb.center(), QPoint(thumb.center().x(), -40));
    ASSERT_FALSE(window.volumeScrolls.empty());
    EXPECT_EQ(window.VolumeControl.Value(), 0);
    EXPECT_EQ(window.volumeScrolls.back(), 0);
    // Each recorded value is strictly below the one before, so no step recorded a repeat.
    for (size_t i = 1; i < window.volumeScrolls.size(); ++i)
        EXPECT_LT(window.volumeScrolls[i], window.volumeScrolls[i - 1]);  // one Scroll per step

    // The balance slider dragged past its right end: Max.
    QSlider* balance = qslider(window.BalanceControl);
    const QRect knob = handleRect(balance);
    // The target is 40 pixels past the right edge, so the value clamps to Max.
    drag(balance, knob.center(), QPoint(balance->width() + 40, knob.center().y()));
    EXPECT_EQ(window.BalanceControl.Value(), 100);
    ASSERT_FALSE(window.balanceScrolls.empty());
    EXPECT_EQ(window.balanceScrolls.back(), 100);
}

// Each case must fail with ErrInvalidPropertyValue. The two constructor cases build a temporary
// slider on the window that is destroyed at the end of its statement.
TEST_F(ComctlTest, BadSliderSettingsRaise380AndChangeNothing) {
    auto& window = forms::the<MixerStrip>();
    comctl::Slider& slider = window.BalanceControl;
    const struct {
        const char* what;
        std::function<void()> set;
    } cases[] = {
        {"Value above Max", [&] { slider.setValue(101); }},
        {"Value below Min", [&] { slider.setValue(-101); }},
        {"Min above Max", [&] { slider.setMin(101); }},
        {"Max below Min", [&] { slider.setMax(-101); }},
        {"negative SmallChange", [&] { slider.setSmallChange(-1); }},
        {"negative LargeChange", [&] { slider.setLargeChange(-10); }},
        {"unknown orientation", [&] { slider.setOrientation(2); }},
        {"a new slider with its value outside",
         [&] { comctl::Slider(&window, {}, {.min = 0, .max = 10, .value = 11}); }},
        {"a new slider of no orientation", [&] { comctl::Slider(&window, {}, {.orientation = 5}); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.set), rt::ErrInvalidPropertyValue) << c.what;
        // All six properties are checked after every case, so a refused setting must leave each of
        // them at its starting value.
        EXPECT_EQ(slider.Value(), 0) << c.what;
        EXPECT_EQ(slider.Min(), -100) << c.what;
        EXPECT_EQ(slider.Max(), 100) << c.what;
        EXPECT_EQ(slider.SmallChange(), 5) << c.what;
        EXPECT_EQ(slider.LargeChange(), 10) << c.what;
        EXPECT_EQ(slider.Orientation(), comctl::Slider::Horizontal) << c.what;
    }
    // A range of one value holds, and so does the whole 32-bit range, under the user's keys too.
    slider.setMin(100);
    EXPECT_EQ(slider.Value(), 100);
    EXPECT_TRUE(window.balanceScrolls.empty());
    // Min is widened first while Max is still 100, so the range stays valid at every step.
    slider.setMin(INT32_MIN);
    slider.setMax(INT32_MAX);
    window.Show();
    QTest::keyClick(slider.widget(), Qt::Key_End);
    QTest::keyClick(slider.widget(), Qt::Key_Home);
    QTest::keyClick(slider.widget(), Qt::Key_PageDown);
    // End gives INT32_MAX and Home gives INT32_MIN. PageDown then adds the LargeChange of 10 to
    // INT32_MIN, giving INT32_MIN + 10.
    EXPECT_EQ(window.balanceScrolls, (std::vector<int32_t>{INT32_MAX, INT32_MIN, INT32_MIN + 10}));
}

}  // namespace
