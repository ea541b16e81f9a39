// The extension points: a custom control that draws and takes the mouse, keys and focus in its
// own unit, with a lightweight child; a hosted widget placed as a child control.
#include "forms_fixture.h"

#include <QPainter>
#include <QWidget>

#include <memory>

namespace {

class Meter : public forms::CustomControl {
public:
    forms::Label knob{this, {.left = 0, .top = 0, .width = 150, .height = 150}};
    std::vector<std::string> log;

    Meter(forms::Container* container, const forms::Rect& place) : CustomControl(container, place) {
        setScaleMode(forms::ScalePixels);
        knob.Click = [this] { log.push_back("knob click"); };
    }

protected:
    void mouseDown(int button, int, double x, double y) override {
        log.push_back("down " + std::to_string(button) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    void click() override { log.push_back("click"); }
    void keyDown(int& keyCode, int shift) override {
        log.push_back("key " + std::to_string(keyCode) + "/" + std::to_string(shift));
    }
    void gotFocus() override { log.push_back("focus"); }
    void sizeChanged() override { log.push_back("size " + std::to_string(int(ScaleWidth()))); }
    void paint(QPainter& painter) override { painter.fillRect(QRect(0, 0, 20, 20), Qt::green); }
};

class Host : public forms::Form {
public:
    Meter meter{this, {.left = 1500, .top = 1500, .width = 1500, .height = 750}};
    forms::HostedControl hosted{this, {.left = 3000, .top = 300, .width = 1200, .height = 300}};
    Host() { setClientSize(6000, 4500); }
};

TEST_F(FormsTest, ACustomControlTakesMouseKeysAndFocusInItsOwnUnit) {
    auto& window = forms::the<Host>();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));  // focus events need an active window
    QWidget* w = window.meter.widget();
    EXPECT_EQ(w->geometry(), QRect(100, 100, 100, 50));
    clickAt(w, {50, 20});
    clickAt(w, {5, 5});  // the lightweight child takes it
    window.meter.SetFocus();
    QTest::keyClick(w, Qt::Key_Up, Qt::ShiftModifier);
    window.meter.setWidth(3000);  // synchronous, the surface already resized
    // The window's first focusable control takes the focus when the window becomes active.
    EXPECT_EQ(window.meter.log, (std::vector<std::string>{"focus", "down 1 50,20", "click", "knob click", "key 16/1",
                                                          "key 38/1", "size 200"}));
    // Its look: its paint over the surface, the child above both.
    const QImage look = w->grab().toImage();
    EXPECT_EQ(look.pixelColor(15, 15), QColor(Qt::green));
    EXPECT_EQ(look.pixelColor(5, 5), rt::toQColor(rt::ButtonFace));
    EXPECT_EQ(look.pixelColor(50, 30), rt::toQColor(rt::ButtonFace));
}

TEST_F(FormsTest, AHostedWidgetIsPlacedAsAChildControl) {
    auto& window = forms::the<Host>();
    auto* component = new QWidget();
    window.hosted.setWidget(component);
    window.hosted.setToolTipText("Volume");
    EXPECT_EQ(component->parentWidget(), window.widget());
    EXPECT_EQ(component->geometry(), QRect(200, 20, 80, 20));
    EXPECT_EQ(component->toolTip(), "Volume");
    window.hosted.setVisible(false);
    window.Show();
    EXPECT_FALSE(component->isVisible());
    window.hosted.setVisible(true);
    window.hosted.setEnabled(false);
    EXPECT_TRUE(component->isVisible());
    EXPECT_FALSE(component->isEnabled());
    EXPECT_NE(window.hosted.hWnd(), 0);
    EXPECT_EQ(rt::widgetOf(window.hosted.hWnd()), component);
}

int lampShowSteps = 0;  // of every lamp

// Counts its Show step, and what its own class had set up when the step ran.
class Lamp : public forms::CustomControl {
public:
    Lamp(forms::Container* container, const forms::Rect& place) : CustomControl(container, place) { ready = true; }
    bool ready = false;
    int shownCount = 0;
    bool readyWhenShown = false;

protected:
    void shown() override {
        ++shownCount;
        ++lampShowSteps;
        readyWhenShown = ready;
    }
};

class LampWindow : public forms::Form {
public:
    Lamp built{this, {.left = 0, .top = 0, .width = 600, .height = 600}};
    LampWindow() { setClientSize(6000, 4500); }
};

// A control gets its Show step once, whether it was on the window when the window showed or was
// added to the window afterwards (then once the event loop is back, with its own class built).
TEST_F(FormsTest, ACustomControlRunsItsShowStepOnceAlsoWhenAddedToAShownWindow) {
    auto& window = forms::the<LampWindow>();
    EXPECT_EQ(window.built.shownCount, 0);
    window.Show();
    EXPECT_EQ(window.built.shownCount, 1);

    Lamp added(&window, {.left = 900, .top = 0, .width = 600, .height = 600});
    ASSERT_TRUE(added.widget()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(added.shownCount, 1);
    EXPECT_TRUE(added.readyWhenShown);

    window.Hide();
    window.Show();
    added.setVisible(false);
    added.setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.built.shownCount, 1);
    EXPECT_EQ(added.shownCount, 1);

    // One that goes before the event loop is back never runs its step.
    const int stepsBefore = lampShowSteps;
    auto brief = std::make_unique<Lamp>(&window, forms::Rect{.left = 1800, .top = 0, .width = 600, .height = 600});
    brief.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(lampShowSteps, stepsBefore);
}

}  // namespace
