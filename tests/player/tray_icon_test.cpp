// The tray icon of a player window in a notification area the test provides: minimize, the
// menu's messages, Restore, Exit, each window's own record, and a desktop without an area.
#include "tray/tray_icon.h"
#include "forms/forms.h"
#include "system/tray/notify_icon_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A window with the "Systray" menu and the tray component, as the player windows carry them.
template <int Which>
class TrayWindow : public forms::Form {
public:
    forms::Menu mnusystray{this, "Systray"};
    forms::Menu mnuRestore{&mnusystray, "Restore"};
    forms::Menu mnuSep{&mnusystray, "-"};
    forms::Menu mnuExit{&mnusystray, "Exit"};
    TrayIcon tray{*this, mnusystray, mnuRestore, mnuExit, switches()};

    TrayWindow() {
        setCaption("FM");
        setBorderStyle(forms::BorderFixedSingle);
        setClientSize(12000, 4000);
        mnusystray.setVisible(false);
        QPixmap icon(32, 32);
        icon.fill(Qt::yellow);
        setIcon(icon);
    }
    static TraySwitches switches() { return Which == 1 ? TraySwitches{{513, 516}} : TraySwitches{}; }
};
using Tamil = TrayWindow<0>;
using Malayalam = TrayWindow<1>;

// The pointer moves over the window's bare client area at a pixel column, no button held.
void hoverAt(forms::Form& window, int column) {
    QWidget* widget = window.widget();
    const QPointF at(column, 10);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        forms::setPopupMenuResponder([this](const forms::Menu& menu) {
            menus.push_back(menu.Caption());
            return choice;
        });
    }
    void TearDown() override {
        forms::setPopupMenuResponder({});
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
    template <typename Window>
    Window& shownMinimized() {
        auto& window = forms::the<Window>();
        window.Show();
        setState(window, forms::StateMinimized);
        return window;
    }
    // The window state set by code, and the desktop's answer to it taken in, as it is long
    // before a user clicks anything.
    static void setState(forms::Form& window, int state) {
        window.setWindowState(state);
        QCoreApplication::processEvents();
    }

    testing_support::EndCatcher end;
    std::vector<QString> menus;     // each popup menu shown
    forms::Menu* choice = nullptr;  // what the user picks in it
};

TEST_F(TrayIconTest, MinimizingHidesTheWindowAndAddsOneIconWithTheCaptionAsTip) {
    sys::testing::FakeNotificationArea area;
    auto& window = forms::the<Tamil>();
    window.setCaption("Radio Mirchi");
    window.Show();
    setState(window, forms::StateMinimized);

    EXPECT_FALSE(window.Visible());
    ASSERT_EQ(area.icons().size(), 1u);
    EXPECT_EQ(area.icons()[0].window, window.hWnd());
    EXPECT_EQ(area.icons()[0].tip, "Radio Mirchi");
    EXPECT_EQ(area.icons()[0].icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::yellow))
        << "the icon is the window's current icon";
    const sys::NOTIFYICONDATA& record = window.tray.record();
    EXPECT_EQ(record.cbSize, 88u);
    EXPECT_EQ(record.uID, 1u);
    EXPECT_EQ(record.uFlags, 7u);
    EXPECT_EQ(record.uCallbackMessage, 512u);
}

TEST_F(TrayIconTest, TheTipIsTheCaptionCutTo63CharactersThenNulThenBlanks) {
    struct Case {
        std::string caption;
        std::string tip;  // what the record's 64 bytes hold before the NUL
    };
    const Case cases[] = {
        {"", ""},
        {"Suriyan", "Suriyan"},
        {std::string(63, 'x'), std::string(63, 'x')},
        {std::string(64, 'y'), std::string(63, 'y')},
        {std::string(40, 'a') + std::string(40, 'b'), std::string(40, 'a') + std::string(23, 'b')},
    };
    for (const Case& c : cases) {
        char szTip[64];
        std::memset(szTip, '#', sizeof szTip);
        fillTip(szTip, QString::fromStdString(c.caption));
        std::string expected = c.tip + '\0';
        expected.resize(64, ' ');
        EXPECT_EQ(std::string(szTip, 64), expected) << c.caption.size() << " characters";
    }
}

TEST_F(TrayIconTest, RestoreShowsTheWindowAndRemovesTheIcon) {
    sys::testing::FakeNotificationArea area;
    auto& window = shownMinimized<Tamil>();
    ASSERT_EQ(area.icons().size(), 1u);

    choice = &window.mnuRestore;
    ASSERT_TRUE(area.activate(window.hWnd(), 1, QSystemTrayIcon::Trigger));
    QCoreApplication::processEvents();

    EXPECT_EQ(menus, std::vector<QString>{"Systray"});
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.WindowState(), forms::StateNormal);
    EXPECT_TRUE(area.icons().empty());
    EXPECT_EQ(end.count(), 0);

    // Minimized again, it goes back to the area with a fresh icon.
    setState(window, forms::StateMinimized);
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(area.icons().size(), 1u);
}

TEST_F(TrayIconTest, ExitRemovesTheIconAndEndsTheProgram) {
    sys::testing::FakeNotificationArea area;
    auto& window = shownMinimized<Tamil>();
    auto& other = forms::the<Malayalam>();
    other.Show();  // another window open does not keep the program going

    choice = &window.mnuExit;
    ASSERT_TRUE(area.activate(window.hWnd(), 1, QSystemTrayIcon::Trigger));
    QCoreApplication::processEvents();

    EXPECT_TRUE(area.icons().empty());
    EXPECT_EQ(end.count(), 1);
}

TEST_F(TrayIconTest, OnlyTheWindowsMenuMessagesOpenTheMenu) {
    sys::testing::FakeNotificationArea area;
    struct Case {
        int message;
        bool tamilMenu;      // left button down only
        bool malayalamMenu;  // left or right button down
    };
    const Case cases[] = {
        {512, false, false}, {513, true, true},  {514, false, false},
        {515, false, false}, {516, false, true}, {517, false, false},
    };
    auto& tamil = shownMinimized<Tamil>();
    auto& malayalam = shownMinimized<Malayalam>();
    for (const Case& c : cases) {
        menus.clear();
        tamil.deliverMouseMove(0, 0, c.message, 0);
        EXPECT_EQ(menus.size(), c.tamilMenu ? 1u : 0u) << "Tamil, message " << c.message;
        menus.clear();
        malayalam.deliverMouseMove(0, 0, c.message, 0);
        EXPECT_EQ(menus.size(), c.malayalamMenu ? 1u : 0u) << "Malayalam, message " << c.message;
    }
    // The icon's real clicks: a right click and a double click leave the Tamil window alone.
    menus.clear();
    area.activate(tamil.hWnd(), 1, QSystemTrayIcon::Context);
    area.activate(tamil.hWnd(), 1, QSystemTrayIcon::DoubleClick);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menus.empty());
    EXPECT_FALSE(tamil.Visible());
    EXPECT_EQ(area.icons().size(), 2u);
}

TEST_F(TrayIconTest, APointerMoveOverTheBareWindowAtColumn513OpensTheMenuToo) {
    auto& window = forms::the<Tamil>();
    window.setClientSize(9000, 4000);  // 600 pixels wide, so column 513 lies on the window
    window.Show();
    hoverAt(window, 512);
    EXPECT_TRUE(menus.empty());
    hoverAt(window, 513);
    EXPECT_EQ(menus, std::vector<QString>{"Systray"});
}

TEST_F(TrayIconTest, OneWindowsSizeStepsNeverRemoveAnotherWindowsIcon) {
    sys::testing::FakeNotificationArea area;
    auto& malayalam = shownMinimized<Malayalam>();
    auto& tamil = forms::the<Tamil>();
    tamil.Show();
    ASSERT_EQ(area.icons().size(), 1u);

    // The Tamil window's size animation steps, and a minimize and restore of its own.
    for (int step = 0; step < 5; ++step) tamil.setWidth(tamil.Width() + 20 * 15);
    setState(tamil, forms::StateMinimized);
    setState(tamil, forms::StateNormal);

    ASSERT_EQ(area.icons().size(), 1u);
    EXPECT_EQ(area.icons()[0].window, malayalam.hWnd()) << "the hidden window is still reachable";
    choice = &malayalam.mnuRestore;
    area.activate(malayalam.hWnd(), 1, QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    EXPECT_TRUE(malayalam.Visible());
    EXPECT_TRUE(area.icons().empty());
}

TEST_F(TrayIconTest, WithoutANotificationAreaTheMinimizedWindowStaysOnTheTaskbar) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a notification area";
    auto& window = shownMinimized<Tamil>();
    EXPECT_TRUE(window.Visible()) << "the window must not vanish";
    EXPECT_EQ(window.WindowState(), forms::StateMinimized);

    setState(window, forms::StateNormal);
    EXPECT_TRUE(window.Visible());
    // Once an area exists, the next minimize goes there.
    sys::testing::FakeNotificationArea area;
    setState(window, forms::StateMinimized);
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(area.icons().size(), 1u);
}

}  // namespace
