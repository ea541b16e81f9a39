// Keys: the window previews them before the focused control, KeyPress only for character keys,
// a zeroed key goes no further, and the codes and shift bits are the platform's.
#include "forms_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace {

class KeyWindow : public forms::Form {
public:
    forms::TextBox box{this, {.left = 0, .top = 0, .width = 3000, .height = 315}};
    std::vector<std::string> log;
    int swallow = 0;
    KeyWindow() {
        KeyDown = [this](int& code, int shift) {
            log.push_back("form down " + std::to_string(code) + "/" + std::to_string(shift));
            if (code == swallow) code = 0;
        };
        KeyPress = [this](int& ascii) { log.push_back("form press " + std::to_string(ascii)); };
        box.KeyDown = [this](int& code, int) { log.push_back("box down " + std::to_string(code)); };
        box.KeyPress = [this](int& ascii) { log.push_back("box press " + std::to_string(ascii)); };
        box.KeyUp = [this](int& code, int) { log.push_back("box up " + std::to_string(code)); };
    }
};

TEST_F(FormsTest, WithKeyPreviewTheWindowSeesKeysFirst) {
    auto& window = forms::the<KeyWindow>();
    window.Show();
    QWidget* edit = window.box.widget();

    // Without preview the window hears nothing of the box's keys.
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(window.log, (std::vector<std::string>{"box down 65", "box press 97", "box up 65"}));

    window.log.clear();
    window.setKeyPreview(true);
    QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Left);  // no character: no KeyPress
    EXPECT_EQ(window.log, (std::vector<std::string>{"form down 17/2", "box down 17", "form down 80/2", "box down 80",
                                                    "form press 16", "box press 16", "box up 80", "box up 17",
                                                    "form down 37/0", "box down 37", "box up 37"}));

    // A key the window zeroes reaches neither the box's handlers nor the box.
    window.log.clear();
    window.swallow = 66;
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(window.log, (std::vector<std::string>{"form down 66/0", "box up 66"}));
    EXPECT_EQ(window.box.Text(), "a");
}

TEST(KeyCodes, AreThePlatformsVirtualKeyCodes) {
    const struct {
        int qt;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {
        {Qt::Key_Left, {}, 37},   {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},  {Qt::Key_Down, {}, 40},
        {Qt::Key_PageUp, {}, 33}, {Qt::Key_PageDown, {}, 34},
        {Qt::Key_A, {}, 65},      {Qt::Key_Z, {}, 90},
        {Qt::Key_Return, {}, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27}, {Qt::Key_Space, {}, 32},
        {Qt::Key_F1, {}, 112},    {Qt::Key_F12, {}, 123},
        {Qt::Key_5, {}, 53},      {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Delete, {}, 46},
    };
    for (const auto& c : cases) EXPECT_EQ(forms::virtualKeyCode(c.qt, c.mods), c.code) << c.qt;
    EXPECT_EQ(forms::shiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(forms::shiftState(Qt::ControlModifier), 2);
}

}  // namespace

namespace {

// Tab order is per container: the frame's own controls come at the frame's turn.
class TabWindow : public forms::Form {
public:
    forms::CommandButton first{this, {.left = 0, .top = 0, .width = 1200, .height = 375}, "First"};
    forms::CommandButton last{this, {.left = 0, .top = 2400, .width = 1200, .height = 375}, "Last"};
    forms::Frame frame{this, {.left = 1500, .top = 0, .width = 3000, .height = 1500}, "Frame"};
    forms::TextBox inner2{&frame, {.left = 120, .top = 240, .width = 1200, .height = 285}};
    forms::TextBox inner1{&frame, {.left = 120, .top = 720, .width = 1200, .height = 285}};
    int lastClicks = 0;
    TabWindow() {
        setClientSize(6000, 3000);
        frame.setTabIndex(0);
        first.setTabIndex(1);
        last.setTabIndex(2);
        inner1.setTabIndex(0);
        inner2.setTabIndex(1);
        last.Click = [this] { ++lastClicks; };
    }
};

std::vector<QWidget*> tabWalk(QWidget* start, int steps) {
    std::vector<QWidget*> seen;
    start->setFocus();
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.push_back(QApplication::focusWidget());
    }
    return seen;
}

TEST_F(FormsTest, TabVisitsAContainersControlsAtItsTurn) {
    auto& window = forms::the<TabWindow>();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    // The frame comes first, so its controls do; then the window's next ones.
    EXPECT_EQ(tabWalk(window.inner1.widget(), 3),
              (std::vector<QWidget*>{window.inner2.widget(), window.first.widget(), window.last.widget()}));

    // TabStop off: Tab passes the control by; on again, Tab stops there again.
    window.inner2.setTabStop(false);
    EXPECT_EQ(tabWalk(window.inner1.widget(), 1), (std::vector<QWidget*>{window.first.widget()}));
    window.inner2.setTabStop(true);
    EXPECT_EQ(tabWalk(window.inner1.widget(), 1), (std::vector<QWidget*>{window.inner2.widget()}));

    // Enter and Space on the focused button click it.
    window.last.SetFocus();
    QTest::keyClick(window.last.widget(), Qt::Key_Return);
    QTest::keyClick(window.last.widget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(window.last.widget(), Qt::Key_Space);
    EXPECT_EQ(window.lastClicks, 3);
}

// Frames whose turn comes after a control: one with a control inside, one with none.
class MiddleFrameWindow : public forms::Form {
public:
    forms::Frame empty{this, {.left = 1500, .top = 1600, .width = 3000, .height = 600}, "Empty"};
    forms::Frame frame{this, {.left = 1500, .top = 0, .width = 3000, .height = 1500}, "Frame"};
    forms::TextBox inner{&frame, {.left = 120, .top = 240, .width = 1200, .height = 285}};
    forms::CommandButton first{this, {.left = 0, .top = 0, .width = 1200, .height = 375}, "First"};
    forms::CommandButton last{this, {.left = 0, .top = 2400, .width = 1200, .height = 375}, "Last"};
    MiddleFrameWindow() {
        setClientSize(6000, 3000);
        first.setTabIndex(0);
        frame.setTabIndex(1);
        empty.setTabIndex(2);
        last.setTabIndex(3);
    }
};

TEST_F(FormsTest, TabReachesTheControlsOfAFrameInTheMiddleAtItsTurn) {
    auto& window = forms::the<MiddleFrameWindow>();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    EXPECT_EQ(tabWalk(window.first.widget(), 2), (std::vector<QWidget*>{window.inner.widget(), window.last.widget()}));
}

}  // namespace
