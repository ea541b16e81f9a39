// The fill slider on a window: value assignment, the fill, the mouse in both styles, the keys,
// Busy, the focus rectangle, the style change, persistence and the refused property values.
#include "zzslider/zzSlider.h"

#include "controls_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

// Mouse coordinates of the track are twips of its client area, inside its 2-pixel border.
constexpr int TrackBorder = 2;

// A borderless form with one slider; its handlers append each raised event to events, Change with
// the value read at that moment, so a test can compare both the order of events and the value each
// Change saw.
class SliderWindow : public forms::Form {
public:
    // At 15 twips per pixel, the slider's 1500 x 600 twips are 100 x 40 pixels, the sizes the
    // focus and mouse tests count with.
    zzSlider Slider1{this, {.left = 300, .top = 300, .width = 1500, .height = 600}};
    QStringList events;
    SliderWindow() {
        setBorderStyle(forms::BorderNone);
        setClientSize(6000, 6000);
        Slider1.on("Change", [this] { events << QStringLiteral("Change %1").arg(Slider1.Value()); });
        Slider1.on("Click", [this] { events << QStringLiteral("Click"); });
        Slider1.on("SliderScroll", [this] { events << QStringLiteral("SliderScroll"); });
    }
};

// A stored slider 0..100 of the given style, shown. A vertical one is 600 x 1500 twips.
SliderWindow& storedSlider(int32_t style = 0) {
    // Each test works on this window; calling forms::destroyAllWindows between cases, as the mouse
    // test does, lets the next call start from a new window.
    auto& window = forms::the<SliderWindow>();
    zzSlider& s = window.Slider1;
    // The style is set while the ambient says designing, because a running slider refuses a style
    // change with error 382; the ambient then goes back to running before the stored properties
    // are read.
    s.setAmbient({false, QFont()});  // designing: the style may change
    if (style != 0) s.setSliderStyle(style);
    s.setAmbient({true, QFont()});
    // Only MaxValue, SliderStyle and BorderStyle are stored; missing keys take the stored
    // defaults, so the value starts at 0 and both steps are 1.
    s.load(com::PropertyBag{{"MaxValue", 100.0f}, {"SliderStyle", style}, {"BorderStyle", int16_t(1)}});
    window.Show();
    // Cleared so a test sees only the events it causes itself.
    window.events.clear();
    return window;
}

// Real Qt mouse, key and focus events in these tests are sent to the track's widget.
QWidget* track(zzSlider& s) { return s.picBackGround.widget(); }

// A pixel of the track widget for a point of its client area given in twips.
QPoint trackPixel(double xTwips, double yTwips) {
    // Example: 600 twips gives int(40) + 2 = pixel 42; -450 twips gives -30 + 2 = -28, a pixel
    // left of the client area, which the drag test uses to go past an edge.
    return {int(xTwips / 15) + TrackBorder, int(yTwips / 15) + TrackBorder};
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) {
    // The global position is mapped from the same pixel so local and global coordinates agree;
    // sendEvent delivers it at once, so the value can be checked on the next line.
    QMouseEvent event(type, QPointF(pixel), QPointF(widget->mapToGlobal(pixel)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(ControlsTest, ValueIsClampedRoundedAndAlwaysRaisesChange) {
    zzSlider& s = storedSlider().Slider1;
    auto& events = forms::the<SliderWindow>().events;
    const struct {
        int16_t places;
        float in, out;
    } cases[] = {
        {0, 150, 100}, {0, -5, 0},       {0, 2.5f, 2},     {0, 3.5f, 4},          {0, 4, 4},
        {0, 4, 4},     {1, 0.25f, 0.2f}, {1, 0.35f, 0.4f}, {2, 33.3333f, 33.33f},
    };
    // Each case sets the places and clears the log first, so exactly one Change must follow each
    // assignment; the repeated case of 4 shows that assigning the value already held still raises
    // it.
    for (const auto& c : cases) {
        s.setRoundValue(c.places);
        events.clear();
        s.setValue(c.in);
        EXPECT_EQ(s.Value(), c.out) << c.in << " to " << c.places << " places";
        EXPECT_EQ(events, QStringList{QStringLiteral("Change %1").arg(c.out)}) << c.in;
        // The fill's tooltip carries the new value as text.
        EXPECT_EQ(s.lblSlider.ToolTipText(), rt::CStr(c.out));
        EXPECT_FALSE(s.isBusy());
    }
}

TEST_F(ControlsTest, FillFollowsTheValueHorizontally) {
    zzSlider& s = storedSlider().Slider1;
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 0);  // a stored value shows only once assigned
    s.setValue(50);
    EXPECT_DOUBLE_EQ(s.lblSlider.Left(), 0);
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 750);
    EXPECT_DOUBLE_EQ(s.lblSlider.Height(), s.picBackGround.Height());

    // A new range re-clamps and redraws nothing until the next assignment.
    s.setValue(80);
    // Worked numbers: 80 of 0..100 across 1500 twips is 1200; lowering the maximum keeps both the
    // value 80 and that fill, and only the next assignment clamps to 50, which fills all 1500.
    s.setMaxValue(50);
    EXPECT_EQ(s.Value(), 80);
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 1200);
    s.setValue(80);
    EXPECT_EQ(s.Value(), 50);
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 1500);
}

TEST_F(ControlsTest, FillGrowsFromTheBottomVertically) {
    zzSlider& s = storedSlider(1).Slider1;
    EXPECT_DOUBLE_EQ(s.Width(), 600);
    EXPECT_DOUBLE_EQ(s.Height(), 1500);
    EXPECT_DOUBLE_EQ(s.lblSlider.Height(), 0);
    // 75 of 0..100 over 1500 twips is 1125 high, so the fill's top is 1500 - 1125 = 375.
    s.setValue(75);
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 600);
    EXPECT_DOUBLE_EQ(s.lblSlider.Top(), 375);
    EXPECT_DOUBLE_EQ(s.lblSlider.Height(), 1125);
}

TEST_F(ControlsTest, CrossedRangeStoresTheLowerBoundAndLeavesTheFill) {
    auto& window = storedSlider();
    zzSlider& s = window.Slider1;
    s.setValue(30);
    s.setMinValue(10);
    s.setMaxValue(0);
    window.events.clear();
    // With minimum 10 above maximum 0, 5 lies below the lower bound and is stored as 10; the
    // crossed range has no layout, so the fill keeps the 450 twips that 30 gave, yet Change is
    // still raised.
    s.setValue(5);
    EXPECT_EQ(s.Value(), 10);
    EXPECT_NEAR(s.lblSlider.Width(), 450, 0.01);  // where 30 of 0..100 left it
    EXPECT_EQ(window.events, QStringList{"Change 10"});

    // The mouse does nothing at all.
    window.events.clear();
    // These call the track's handlers directly with a button value of 1 and twip coordinates,
    // without going through Qt events.
    s.picBackGround.MouseMove(1, 0, 750, 100);
    s.picBackGround.MouseUp(1, 0, 750, 100);
    EXPECT_EQ(s.Value(), 10);
    EXPECT_TRUE(window.events.isEmpty());
}

TEST_F(ControlsTest, MousePositionsSetTheValueInBothStyles) {
    const struct {
        int32_t style;
        double x, y;
        float value;
        bool changes;
    } cases[] = {
        {0, 750, 100, 50, true},   {0, 10, 100, 0, true},   {0, -300, 100, 0, true}, {0, 1600, 100, 100, true},
        {0, 1500, 100, 100, true}, {1, 100, 375, 75, true}, {1, 100, 1600, 0, true}, {1, 100, -30, 100, true},
        {1, 100, 10, 33, false},  // the first pixel row: nothing but SliderScroll
    };
    // Horizontal cases map x over 1500 twips, so 750 gives 50 and points past either edge clamp;
    // vertical cases count from the bottom, so y = 375 gives (1500 - 375) / 1500 = 75. At y = 10
    // the vertical track yields no value, so 33 stays and only SliderScroll is raised.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.x << ", " << c.y);
        auto& window = storedSlider(c.style);
        zzSlider& s = window.Slider1;
        s.setValue(33);
        window.events.clear();
        s.picBackGround.MouseMove(forms::LeftButton, 0, c.x, c.y);
        EXPECT_EQ(s.Value(), c.value);
        // SliderScroll follows every left-button move, whether or not the value changed.
        const QStringList expected = c.changes ? QStringList{QStringLiteral("Change %1").arg(c.value), "SliderScroll"}
                                               : QStringList{"SliderScroll"};
        EXPECT_EQ(window.events, expected);
        // Destroying the window gives the next case a new slider, so no value or style carries
        // over between cases.
        forms::destroyAllWindows();
    }
}

TEST_F(ControlsTest, OnlyTheLeftButtonAloneMovesTheFill) {
    auto& window = storedSlider();
    zzSlider& s = window.Slider1;
    // No button, right, middle, and left with right held together: none may move the fill or raise
    // an event, so the value stays at the stored 0.
    for (int button : {0, int(forms::RightButton), int(forms::MiddleButton), forms::LeftButton | forms::RightButton}) {
        s.picBackGround.MouseMove(button, 0, 750, 100);
        s.picBackGround.MouseUp(button, 0, 750, 100);
    }
    EXPECT_EQ(s.Value(), 0);
    EXPECT_TRUE(window.events.isEmpty());
}

TEST_F(ControlsTest, RealMouseSetsTheValueWhereTheButtonComesUp) {
    auto& window = storedSlider();
    zzSlider& s = window.Slider1;
    QWidget* t = track(s);
    sendMouse(t, QEvent::MouseButtonPress, trackPixel(300, 300), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(s.Value(), 0) << "the press changes nothing";
    sendMouse(t, QEvent::MouseMove, trackPixel(600, 300), Qt::NoButton, Qt::LeftButton);
    // With the left button held, each move sets the value: 600 of 1500 twips gives 40.
    EXPECT_EQ(s.Value(), 40);
    sendMouse(t, QEvent::MouseMove, trackPixel(-450, 300), Qt::NoButton, Qt::LeftButton);  // past the left edge
    EXPECT_EQ(s.Value(), 0);
    // The release sets the value once more, 1200 of 1500 giving 80, and its Change and
    // SliderScroll come before Click.
    sendMouse(t, QEvent::MouseButtonRelease, trackPixel(1200, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(s.Value(), 80);
    EXPECT_EQ(window.events, (QStringList{"Change 40", "SliderScroll", "Change 0", "SliderScroll", "Change 80",
                                          "SliderScroll", "Click"}));

    // A click beyond the fill: the release sets the value there, then Click follows.
    window.events.clear();
    sendMouse(t, QEvent::MouseButtonPress, trackPixel(1350, 300), Qt::LeftButton, Qt::LeftButton);
    sendMouse(t, QEvent::MouseButtonRelease, trackPixel(1350, 300), Qt::LeftButton, Qt::NoButton);
    // 1350 of 1500 twips gives 90; the press alone raised nothing.
    EXPECT_EQ(s.Value(), 90);
    EXPECT_EQ(window.events, (QStringList{"Change 90", "SliderScroll", "Click"}));
}

TEST_F(ControlsTest, DraggingTheVerticalFillMeasuresFromTheTrack) {
    auto& window = storedSlider(1);
    zzSlider& s = window.Slider1;
    s.setValue(50);  // the fill covers the lower half, from 750 twips down
    QWidget* t = track(s);
    sendMouse(t, QEvent::MouseButtonPress, trackPixel(300, 1125), Qt::LeftButton, Qt::LeftButton);  // on the fill
    // The press landed on the fill, yet the move's y is still taken on the track: (1500 - 1200) /
    // 1500 gives 20; the release at 300 then gives 80, with the fill's top at 1500 - 1200 = 300.
    sendMouse(t, QEvent::MouseMove, trackPixel(300, 1200), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(s.Value(), 20);
    sendMouse(t, QEvent::MouseButtonRelease, trackPixel(300, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(s.Value(), 80);
    EXPECT_DOUBLE_EQ(s.lblSlider.Top(), 300);
}

TEST_F(ControlsTest, MouseWhileAHostHandlesChangeIsIgnored) {
    auto& window = storedSlider();
    zzSlider& s = window.Slider1;
    std::vector<bool> busyInChange;
    // This second Change handler records isBusy on each call and, on the first, sends a drag to
    // 1200 twips; the drag is ignored, so the value stays 40 and the log holds only the first
    // Change and SliderScroll.
    s.on("Change", [&] {
        busyInChange.push_back(s.isBusy());
        if (busyInChange.size() == 1) {
            // The host lets messages through: a drag arrives meanwhile.
            sendMouse(track(s), QEvent::MouseMove, trackPixel(1200, 300), Qt::NoButton, Qt::LeftButton);
        }
    });
    s.picBackGround.MouseMove(forms::LeftButton, 0, 600, 100);
    EXPECT_EQ(s.Value(), 40);
    EXPECT_EQ(window.events, (QStringList{"Change 40", "SliderScroll"}));
    EXPECT_FALSE(s.isBusy());

    // An assignment from the host raises Change with isBusy false, the second entry; the value set
    // by the mouse is what ran with busy set.
    s.setValue(10);  // from the host: not busy
    EXPECT_EQ(busyInChange, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, KeysStepByTheSmallAndLargeChange) {
    auto& window = storedSlider();
    zzSlider& s = window.Slider1;
    s.setSmallChange(2);
    s.setLargeChange(25);
    s.setValue(50);
    const struct {
        Qt::Key key;
        float value;
    } cases[] = {
        {Qt::Key_Up, 52},      {Qt::Key_Right, 54},  {Qt::Key_Down, 52},     {Qt::Key_Left, 50}, {Qt::Key_PageUp, 75},
        {Qt::Key_PageUp, 100}, {Qt::Key_Right, 100}, {Qt::Key_PageDown, 75}, {Qt::Key_Home, 75}, {Qt::Key_A, 75},
    };
    // From 50, arrows move by 2 and page keys by 25; the second PageUp reaches 100 exactly, Right
    // then asks for 102 and is clamped back to 100, and Home and A ask for nothing, leaving 75.
    for (const auto& c : cases) {
        QTest::keyClick(track(s), c.key);
        EXPECT_EQ(s.Value(), c.value) << QKeySequence(c.key).toString().toStdString();
    }

    // A step of 0 still assigns and raises Change.
    s.setSmallChange(0);
    window.events.clear();
    QTest::keyClick(track(s), Qt::Key_Up);
    EXPECT_EQ(s.Value(), 75);
    EXPECT_EQ(window.events, QStringList{"Change 75"});
}

TEST_F(ControlsTest, FocusShowsADottedRectangleThreePixelsIn) {
    auto& window = storedSlider();
    zzSlider& s = window.Slider1;
    s.setValue(50);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(track(s), &in);
    ASSERT_TRUE(s.hasFocus());
    // 1500 x 600 twips: pixels 3..96 across and 3..36 down.
    EXPECT_EQ(s.focusFrame.shownRect(), QRect(QPoint(3, 3), QPoint(96, 36)));

    // at() adds TrackBorder because the grab includes the border; the fill at 50 covers the first
    // 50 pixels, so x = 3..21 lie on it and 60, 61 on the white track. Inverting gives 255 - 212 =
    // 43, 255 - 208 = 47, 255 - 200 = 55, and white turns black.
    const QImage look = track(s)->grab().toImage();
    const auto at = [&](int x, int y) { return look.pixelColor(x + TrackBorder, y + TrackBorder); };
    // Dots on every other pixel, starting at the corner; each inverts what lies beneath.
    EXPECT_EQ(at(3, 3), QColor(43, 47, 55));  // over the fill (212, 208, 200)
    EXPECT_EQ(at(21, 3), QColor(43, 47, 55));
    EXPECT_EQ(at(3, 21), QColor(43, 47, 55));
    EXPECT_EQ(at(20, 3), QColor(212, 208, 200));  // between two dots
    EXPECT_EQ(at(61, 3), QColor(0, 0, 0));        // over the white track
    EXPECT_EQ(at(60, 3), QColor(255, 255, 255));

    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(track(s), &out);
    EXPECT_FALSE(s.hasFocus());
    // Once focus leaves, no rectangle is kept and the same pixels show the fill and track colours
    // again.
    EXPECT_FALSE(s.focusFrame.shownRect().has_value());
    const QImage after = track(s)->grab().toImage();
    EXPECT_EQ(after.pixelColor(61 + TrackBorder, 3 + TrackBorder), QColor(255, 255, 255));
    EXPECT_EQ(after.pixelColor(3 + TrackBorder, 3 + TrackBorder), QColor(212, 208, 200));
}

TEST_F(ControlsTest, FocusGivenToTheSliderGoesToItsTrack) {
    auto& window = storedSlider();
    zzSlider& s = window.Slider1;
    QApplication::setActiveWindow(window.widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    // Focus given to the slider must end on the track: with the stored step of 1, Up from 0 gives
    // the single Change 1.
    s.SetFocus();
    EXPECT_TRUE(track(s)->hasFocus());
    EXPECT_TRUE(s.hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(window.events, QStringList{"Change 1"});  // the stored slider's step: 1
}

TEST_F(ControlsTest, StyleChangesOnlyWhileDesigning) {
    auto& window = forms::the<SliderWindow>();
    zzSlider& s = window.Slider1;
    try {
        s.setSliderStyle(1);  // the host runs: ambient UserMode is True
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 382);
    }
    // The refused call leaves the style at 0 and the 1500-twip width untouched.
    EXPECT_EQ(s.SliderStyle(), 0);
    EXPECT_DOUBLE_EQ(s.Width(), 1500);

    QStringList reported;
    s.setPropertyChangedHandler([&](const QString& name) { reported << name; });
    s.setAmbient({false, QFont()});
    // Under a designing ambient the slider turns to 600 x 1500, the track follows, and the fill,
    // holding value 0, takes the full width with no height, its top at the bottom, 1500.
    s.setSliderStyle(1);
    EXPECT_DOUBLE_EQ(s.Width(), 600);
    EXPECT_DOUBLE_EQ(s.Height(), 1500);
    EXPECT_DOUBLE_EQ(s.picBackGround.Height(), 1500);
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 600);
    EXPECT_DOUBLE_EQ(s.lblSlider.Height(), 0);
    EXPECT_DOUBLE_EQ(s.lblSlider.Top(), 1500);

    s.setSliderStyle(1);  // the same style: reported, nothing turns
    EXPECT_DOUBLE_EQ(s.Width(), 600);
    s.setSliderStyle(0);
    EXPECT_DOUBLE_EQ(s.Width(), 1500);
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 0);
    EXPECT_DOUBLE_EQ(s.lblSlider.Height(), 600);
    s.setSliderStyle(7);  // stored and turned, but without a layout
    EXPECT_EQ(s.SliderStyle(), 7);
    EXPECT_DOUBLE_EQ(s.Width(), 600);
    // Each of the four designing-time calls, including the repeat and the unknown 7, reports
    // SliderStyle once.
    EXPECT_EQ(reported, (QStringList{"SliderStyle", "SliderStyle", "SliderStyle", "SliderStyle"}));
}

TEST_F(ControlsTest, NegativeStepsAndPlacesAreRefusedWithAMessage) {
    zzSlider& s = forms::the<SliderWindow>().Slider1;
    struct Case {
        const char* name;
        std::function<void()> assign;
        std::function<float()> read;
        float stored;
    };
    const Case cases[] = {
        {"SmallChange", [&] { s.setSmallChange(-0.5f); }, [&] { return s.SmallChange(); }, 1},
        {"LargeChange", [&] { s.setLargeChange(-10); }, [&] { return s.LargeChange(); }, 1},
        {"RoundValue", [&] { s.setRoundValue(-1); }, [&] { return float(s.RoundValue()); }, 0},
    };
    QStringList reported;
    s.setPropertyChangedHandler([&](const QString& name) { reported << name; });
    // For each negative assignment the property keeps its stored value (1, 1, 0), the change is
    // still reported by name, and exactly one OK-only box shows error 380.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        const size_t before = boxes.calls().size();
        c.assign();
        EXPECT_EQ(c.read(), c.stored);
        EXPECT_EQ(reported, QStringList{c.name});
        ASSERT_EQ(boxes.calls().size(), before + 1);
        const rt::MsgBoxCall& box = boxes.calls().back();
        EXPECT_EQ(box.prompt, "380 : Invalid property value");
        EXPECT_EQ(box.flags, rt::MsgBoxOkOnly);
        EXPECT_EQ(box.caption, "TUNEWELL");
    }
    // Zero and positive values are taken as they are, without a message.
    const size_t before = boxes.calls().size();
    s.setSmallChange(0);
    s.setLargeChange(12.5f);
    s.setRoundValue(3);
    EXPECT_EQ(s.SmallChange(), 0);
    EXPECT_EQ(s.LargeChange(), 12.5f);
    EXPECT_EQ(s.RoundValue(), 3);
    EXPECT_EQ(boxes.calls().size(), before);
}

TEST_F(ControlsTest, RangeSettersShowAFailedChangeReport) {
    zzSlider& s = forms::the<SliderWindow>().Slider1;
    // The change handler raises error 5 on every report; both setters still keep their new values,
    // and the two boxes differ: one gives the error's number and text, the other a fixed message.
    s.setPropertyChangedHandler([](const QString&) { rt::raise(rt::ErrInvalidCall); });
    s.setMaxValue(70);
    s.setMinValue(5);
    EXPECT_EQ(s.MaxValue(), 70);
    EXPECT_EQ(s.MinValue(), 5);
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].prompt, "5 : Invalid procedure call or argument");
    EXPECT_EQ(boxes.calls()[1].prompt, "Invalid Property Value.");
}

TEST_F(ControlsTest, PersistenceWritesDifferencesInOrderAndReadsWithoutChecks) {
    const QFont hostFont = forms::Font{}.toQFont();
    zzSlider& s = forms::the<SliderWindow>().Slider1;
    s.setAmbient({false, hostFont});
    // A new slider under a designing ambient with the host's font, which is therefore not written.
    s.initNew();
    // A new slider starts with steps of 0, which differ from the stored defaults of 1.
    EXPECT_EQ(s.save().keys(), (QStringList{"SmallChange", "LargeChange"}));

    s.setBackColor(0x00FF00);
    s.setForeColor(0x0000FF);
    s.setEnabled(false);
    s.setFont(forms::Font{.name = "Arial", .size = 11.25, .bold = true});
    s.setBorderStyle(0);
    s.setMousePointer(2);
    s.setSliderColor(0x8000000F);  // the default: not written
    s.setMaxValue(100);
    s.setMinValue(-10);
    s.setValue(40);
    s.setSliderStyle(1);
    // SmallChange 1 equals its stored default and is left out of the bag, while LargeChange 5 is
    // written.
    s.setSmallChange(1);
    s.setLargeChange(5);
    s.setToolTipText("Seek");
    s.setRoundValue(2);
    const com::PropertyBag bag = s.save();
    // The bag lists its keys in this order, and each property equal to its stored default is
    // omitted.
    EXPECT_EQ(bag.keys(),
              (QStringList{"BackColor", "ForeColor", "Enabled", "Font", "BorderStyle", "MousePointer", "MaxValue",
                           "MinValue", "Value", "SliderStyle", "LargeChange", "ToolTipText", "RoundValue"}));
    EXPECT_EQ(bag.readProperty("Value", 0).toFloat(), 40);
    EXPECT_EQ(bag.readProperty("SliderStyle", 0).toInt32(), 1);
    EXPECT_EQ(bag.readProperty("Enabled", true).toBool(), false);

    // Reading it into another slider gives the same bag back.
    forms::destroyAllWindows();
    zzSlider& copy = forms::the<SliderWindow>().Slider1;
    copy.setAmbient({true, hostFont});
    // The copy loads under a running ambient and saves an equal bag; the stored MousePointer
    // applies to the slider alone, while the tooltip reaches the track.
    copy.load(bag);
    EXPECT_EQ(copy.save(), bag);
    EXPECT_EQ(copy.BackColor(), 0x00FF00u);
    EXPECT_EQ(copy.SliderColor(), 0x8000000Fu);
    EXPECT_EQ(copy.Font().size, 11.25);
    EXPECT_TRUE(copy.Font().bold);
    EXPECT_EQ(copy.MousePointer(), 2);
    EXPECT_EQ(copy.picBackGround.MousePointer(), 0);  // stored pointer: the slider's own surface only
    EXPECT_EQ(copy.picBackGround.ToolTipText(), "Seek");
}

TEST_F(ControlsTest, StoredValuesAreTakenAsTheyAreAndTheFillStartsEmpty) {
    auto& window = forms::the<SliderWindow>();
    zzSlider& s = window.Slider1;
    // Value 150 above MaxValue 100 and RoundValue -2 are taken without clamping or a message; the
    // load raises no Change and leaves the fill empty.
    s.load(com::PropertyBag{{"MaxValue", 100.0f}, {"Value", 150.0f}, {"RoundValue", int16_t(-2)}});
    EXPECT_EQ(s.Value(), 150);      // no clamp
    EXPECT_EQ(s.RoundValue(), -2);  // no check
    EXPECT_EQ(s.SmallChange(), 1);  // missing keys: the stored defaults
    EXPECT_EQ(s.LargeChange(), 1);
    EXPECT_EQ(s.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(s.BorderStyle(), 1);
    EXPECT_TRUE(s.Enabled());
    EXPECT_DOUBLE_EQ(s.lblSlider.Width(), 0);
    EXPECT_TRUE(window.events.isEmpty());
    EXPECT_TRUE(boxes.calls().empty());
}

}  // namespace
