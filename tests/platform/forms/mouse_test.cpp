// Stacking and the mouse: which control takes a press, capture while a button is held, Click
// only on the same control, disabled controls, windowed above lightweight, pointers.
#include "forms_fixture.h"

#include <QBitmap>
#include <QWidget>

namespace {

struct MouseRecord {
    std::vector<std::string> events;
    void add(const std::string& who, const char* what) { events.push_back(who + " " + what); }
};

// Two transparent hot spots that overlap between x 1000 and 1500 twips (pixels 66..99).
class HotSpots : public forms::Form {
public:
    forms::Label upper{this, {.left = 0, .top = 0, .width = 1500, .height = 600}};
    forms::Label lower{this, {.left = 1000, .top = 0, .width = 1500, .height = 600}};
    MouseRecord record;
    HotSpots() {
        setClientSize(4500, 3000);
        for (auto* label : {&upper, &lower}) label->setBackStyle(forms::BackTransparent);
        upper.Click = [this] { record.add("upper", "Click"); };
        lower.Click = [this] { record.add("lower", "Click"); };
        Click = [this] { record.add("window", "Click"); };
    }
};

TEST_F(FormsTest, WhereTwoTransparentLabelsOverlapTheEarlierTakesTheClick) {
    auto& window = forms::the<HotSpots>();
    window.Show();
    clickAt(window.widget(), {80, 20});    // in the overlap
    clickAt(window.widget(), {120, 20});   // only the later label
    clickAt(window.widget(), {20, 20});    // only the earlier label
    clickAt(window.widget(), {200, 100});  // bare window
    EXPECT_EQ(window.record.events,
              (std::vector<std::string>{"upper Click", "lower Click", "upper Click", "window Click"}));

    // Restacking changes who answers; a disabled label lets the click through to the one beneath.
    window.record.events.clear();
    window.lower.ZOrder(0);
    clickAt(window.widget(), {80, 20});
    window.lower.setEnabled(false);
    clickAt(window.widget(), {80, 20});
    clickAt(window.widget(), {120, 20});
    EXPECT_EQ(window.record.events, (std::vector<std::string>{"lower Click", "upper Click", "window Click"}));
}

class CaptureWindow : public forms::Form {
public:
    forms::Label spot{this, {.left = 1500, .top = 1500, .width = 1500, .height = 1500}};
    MouseRecord record;
    double lastX = 0, lastY = 0;
    int lastButton = -1;
    CaptureWindow() {
        setClientSize(6000, 6000);
        spot.MouseDown = [this](int b, int, double x, double y) { note("Down", b, x, y); };
        spot.MouseMove = [this](int b, int, double x, double y) { note("Move", b, x, y); };
        spot.MouseUp = [this](int b, int, double x, double y) { note("Up", b, x, y); };
        spot.Click = [this] { record.add("spot", "Click"); };
        MouseMove = [this](int, int, double, double) { record.add("window", "Move"); };
    }
    void note(const char* what, int button, double x, double y) {
        record.add("spot", what);
        lastButton = button;
        lastX = x;
        lastY = y;
    }
};

TEST_F(FormsTest, WhileAButtonIsHeldTheControlKeepsTheMouse) {
    auto& window = forms::the<CaptureWindow>();
    window.Show();
    QWidget* w = window.widget();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, {110, 110});
    EXPECT_EQ(window.lastButton, 1);
    EXPECT_DOUBLE_EQ(window.lastX, (110 - 100) * 15);

    // Dragged out to the left and above: still the spot's, with coordinates outside it.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), w->mapToGlobal(QPointF(40, 30)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    EXPECT_EQ(window.lastButton, 1);  // buttons held
    EXPECT_DOUBLE_EQ(window.lastX, (40 - 100) * 15);
    EXPECT_DOUBLE_EQ(window.lastY, (30 - 100) * 15);

    // Released outside the window: MouseUp to the spot, but no Click.
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, {-20, 30});
    EXPECT_EQ(window.record.events, (std::vector<std::string>{"spot Down", "spot Move", "spot Up"}));

    // Without a button the window has the pointer again; a press and release inside clicks.
    window.record.events.clear();
    hoverAt(w, {40, 30});
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, {150, 150});  // right: no Click
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, {150, 150});
    EXPECT_EQ(window.record.events,
              (std::vector<std::string>{"window Move", "spot Down", "spot Up", "spot Down", "spot Up", "spot Click"}));
}

// The spot has no window of its own: released anywhere on the window, the press it took is a
// click of its own, also when its MouseUp moves it from under the pointer (a slider's fill).
TEST_F(FormsTest, AReleaseOnTheSameWindowClicksTheLightweightControlPressed) {
    auto& window = forms::the<CaptureWindow>();
    window.Show();
    QWidget* w = window.widget();
    window.spot.MouseUp = [&](int, int, double, double) { window.spot.setWidth(300); };
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, {150, 150});
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, {150, 150});
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, {110, 110});
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, {350, 350});  // dragged off it
    EXPECT_EQ(window.record.events, (std::vector<std::string>{"spot Down", "spot Click", "spot Down", "spot Click"}));
}

// The second press of a double click is the platform's DblClick: no MouseDown and no Click.
TEST_F(FormsTest, ADoubleClickClicksOnce) {
    auto& window = forms::the<CaptureWindow>();
    window.Show();
    QWidget* w = window.widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, {150, 150});
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, {150, 150});  // the second press
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, {150, 150});
    EXPECT_EQ(window.record.events, (std::vector<std::string>{"spot Down", "spot Up", "spot Click", "spot Up"}));
    window.record.events.clear();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, {150, 150});  // a later click clicks again
    EXPECT_EQ(window.record.events, (std::vector<std::string>{"spot Down", "spot Up", "spot Click"}));
}

// A handler that opens a box or a menu on a press takes the release with it; the next press
// must not go to the control pressed before.
TEST_F(FormsTest, APressAfterALostReleaseGoesWhereItFalls) {
    auto& window = forms::the<CaptureWindow>();
    window.Show();
    QWidget* w = window.widget();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, {150, 150});  // its release never comes
    window.record.events.clear();
    window.Click = [&] { window.record.add("window", "Click"); };
    hoverAt(w, {20, 20});
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, {20, 20});
    EXPECT_EQ(window.record.events, (std::vector<std::string>{"window Move", "window Click"}));
}

class Layers : public forms::Form {
public:
    forms::Label cover{this, {.left = 0, .top = 0, .width = 3000, .height = 3000}};
    forms::Frame frame{this, {.left = 1500, .top = 1500, .width = 3000, .height = 3000}, "Frame"};
    forms::Label inFrame{&frame, {.left = 300, .top = 600, .width = 900, .height = 600}};
    forms::PictureBox box{this, {.left = 2250, .top = 2250, .width = 1500, .height = 1500}};
    MouseRecord record;
    Layers() {
        setClientSize(7500, 7500);
        cover.Click = [this] { record.add("cover", "Click"); };
        frame.Click = [this] { record.add("frame", "Click"); };
        inFrame.Click = [this] { record.add("inFrame", "Click"); };
        box.Click = [this] { record.add("box", "Click"); };
    }
};

TEST_F(FormsTest, WindowedControlsLieAboveLightweightOnesAndEarlierAboveLater) {
    auto& window = forms::the<Layers>();
    window.Show();
    QWidget* w = window.widget();
    // The frame (windowed) covers the label made before it; the frame made earlier covers the
    // picture box.
    EXPECT_EQ(w->childAt(120, 120), window.frame.widget());
    EXPECT_EQ(w->childAt(160, 160), window.frame.widget());
    clickAt(w, {50, 50});
    clickAt(window.frame.widget(), {10, 10});
    clickAt(window.frame.widget(), {middleOf(window.inFrame)});
    window.box.ZOrder(0);
    EXPECT_EQ(w->childAt(160, 160), window.box.widget());
    clickAt(window.box.widget(), {10, 10});

    // A disabled frame blocks what it holds: the click goes to the window, which finds the
    // label lying beneath the frame there.
    window.frame.setEnabled(false);
    EXPECT_FALSE(window.inFrame.effectiveEnabled());
    clickAt(window.frame.widget(), {middleOf(window.inFrame)});
    EXPECT_EQ(window.record.events,
              (std::vector<std::string>{"cover Click", "frame Click", "inFrame Click", "box Click", "cover Click"}));
}

class PointerWindow : public forms::Form {
public:
    forms::Label hand{this, {.left = 1500, .top = 1500, .width = 1500, .height = 1500}};
    PointerWindow() {
        setClientSize(6000, 6000);
        setMousePointer(forms::PointerNoDrop);
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        hand.setMouseIcon(forms::CursorPicture{picture, {12, 1}});
        hand.setMousePointer(forms::PointerCustom);
    }
};

TEST_F(FormsTest, ACustomPointerShowsItsPictureWithItsHotSpot) {
    auto& window = forms::the<PointerWindow>();
    window.Show();
    QWidget* w = window.widget();
    hoverAt(w, {150, 150});
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_EQ(w->cursor().pixmap().size(), QSize(32, 32));
    hoverAt(w, {20, 20});
    EXPECT_EQ(w->cursor().shape(), Qt::ForbiddenCursor);  // the window's own pointer

    EXPECT_THROW(window.hand.setMousePointer(42), rt::RuntimeError);
}

class RegionWindow : public forms::Form {
public:
    int clicks = 0;
    RegionWindow() {
        setBorderStyle(forms::BorderNone);
        setClientSize(3000, 3000);
        Click = [this] { ++clicks; };
    }
};

TEST_F(FormsTest, OutsideTheWindowRegionTheWindowTakesNoMouse) {
    auto& window = forms::the<RegionWindow>();
    window.widget()->setMask(QRegion(0, 0, 100, 100));
    window.Show();
    clickAt(window.widget(), {150, 150});
    EXPECT_EQ(window.clicks, 0);
    clickAt(window.widget(), {50, 50});
    EXPECT_EQ(window.clicks, 1);
}

class TrayTarget : public forms::Form {
public:
    double x = -1;
    TrayTarget() {
        MouseMove = [this](int, int, double X, double) { x = X; };
    }
};

TEST_F(FormsTest, OutsideCodeDeliversAMouseMoveInTheWindowsUnit) {
    auto& window = forms::the<TrayTarget>();
    window.deliverMouseMove(0, 0, 513, 0);
    EXPECT_DOUBLE_EQ(window.x, 513 * 15);
    window.setScaleMode(forms::ScalePixels);
    window.deliverMouseMove(0, 0, 517, 0);
    EXPECT_DOUBLE_EQ(window.x, 517);
}

}  // namespace
