/*
 * Tests the notification-area calls against a fake area, and icon handles. A record is built the
 * way the program fills it. Shell_NotifyIconA adds, modifies or deletes the icon, and the fake
 * area shows the window, tip and icon it holds. Activating the icon posts a message to the owner
 * window, which sees it through MouseMove once the event loop runs. TearDown destroys every window
 * and runs the loop, so each test starts with no windows.
 */
#include "system/tray/notify_icon.h"
#include "forms/forms.h"
#include "system/tray/notify_icon_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

using namespace sys;

// A window that notes every MouseMove it raises (X, Y in its own unit).
class TrayOwner : public forms::Form {
public:
    // Each entry is one raised MouseMove. In buttons and moves it stays at the same index.
    std::vector<std::pair<double, double>> moves;
    std::vector<int> buttons;
    TrayOwner() {
        MouseMove = [this](int button, int, double x, double y) {
            buttons.push_back(button);
            moves.push_back({x, y});
        };
    }
};

// The same in a window whose unit is the pixel.
class PixelTrayOwner : public TrayOwner {
public:
    // Same owner, but scaled in pixels, so X is the bare message number and not that number times
    // 15.
    PixelTrayOwner() { setScaleMode(forms::ScalePixels); }
};

class NotifyIcon : public ::testing::Test {
protected:
    // Window objects go away only once the event loop runs, so events are processed after
    // destroying them.
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
    testing_support::EndCatcher end;
};

// By default the record asks for the callback message, the icon and the tip, with WM_MOUSEMOVE as
// the callback and ID 1.
NOTIFYICONDATA record(rt::Hwnd window, const char* tip, HICON icon = 0,
                      uint32_t flags = NIF_MESSAGE | NIF_ICON | NIF_TIP) {
    NOTIFYICONDATA data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = 1;
    data.uFlags = flags;
    data.uCallbackMessage = WM_MOUSEMOVE;
    data.hIcon = icon;
    std::memset(data.szTip, ' ', sizeof data.szTip);  // the tip is padded with blanks after its NUL
    // Keeps at most 63 characters, so the NUL at index 63 still fits in the 64-byte tip.
    const size_t length = std::min<size_t>(std::strlen(tip), 63);
    std::memcpy(data.szTip, tip, length);
    data.szTip[length] = '\0';
    return data;
}

// Collects the X of each move and expects every Y to be 0.
std::vector<double> xs(const TrayOwner& window) {
    std::vector<double> out;
    for (const auto& [x, y] : window.moves) {
        EXPECT_EQ(y, 0);
        out.push_back(x);
    }
    return out;
}

// The centre pixel of a 16 x 16 rendering tells which colour the icon was made from.
QColor middleColour(const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); }

TEST_F(NotifyIcon, AddingFailsWithoutANotificationArea) {
    // Runs only where the desktop has no tray, where adding must fail.
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a notification area";
    NOTIFYICONDATA data = record(forms::the<TrayOwner>().hWnd(), "TUNEWELL");
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
}

TEST_F(NotifyIcon, AddModifyDelete) {
    sys::testing::FakeNotificationArea area;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const HICON icon = createIconHandle(QIcon(red));
    NOTIFYICONDATA data = record(forms::the<TrayOwner>().hWnd(), "Tamil FM", icon);

    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    ASSERT_EQ(area.icons().size(), 1u);
    EXPECT_EQ(area.icons()[0].window, data.hWnd);
    EXPECT_EQ(area.icons()[0].tip, "Tamil FM");
    EXPECT_EQ(middleColour(area.icons()[0].icon), QColor(Qt::red));
    // A second add with the same window and ID is refused.
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 0) << "the icon is there already";

    NOTIFYICONDATA tipOnly = record(data.hWnd, "Bytes received: 1234 Bytes sent: 56", 0, NIF_TIP);
    ASSERT_EQ(Shell_NotifyIconA(NIM_MODIFY, &tipOnly), 1);
    EXPECT_EQ(area.icons()[0].tip, "Bytes received: 1234 Bytes sent: 56");
    // The icon handle in this record is 0. Without NIF_ICON it is ignored and the red icon stays.
    EXPECT_EQ(middleColour(area.icons()[0].icon), QColor(Qt::red)) << "a change without NIF_ICON keeps the icon";

    ASSERT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 1);
    EXPECT_TRUE(area.icons().empty());
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_MODIFY, &data), 0);
    DestroyIcon(icon);
}

TEST_F(NotifyIcon, BadRecordsAreRefused) {
    sys::testing::FakeNotificationArea area;
    NOTIFYICONDATA data = record(forms::the<TrayOwner>().hWnd(), "TUNEWELL");
    NOTIFYICONDATA wrongSize = data;
    // Any size other than sizeof(NOTIFYICONDATA) is refused.
    wrongSize.cbSize = 504;
    NOTIFYICONDATA noWindow = data;
    // A handle that names no window.
    noWindow.hWnd = 0x7FFF0000;
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &wrongSize), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &noWindow), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, nullptr), 0);
    // 7 is not one of the NIM_ commands.
    EXPECT_EQ(Shell_NotifyIconA(7, &data), 0);
    EXPECT_TRUE(area.icons().empty());
}

TEST_F(NotifyIcon, TipIsWindows1252UpToItsNul) {
    sys::testing::FakeNotificationArea area;
    // With 70 characters, record() keeps 63 and ends them with a NUL.
    const std::string caption(70, 'a');  // a long caption: the record holds its first 63
    NOTIFYICONDATA data = record(forms::the<TrayOwner>().hWnd(), caption.c_str());
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    EXPECT_EQ(area.icons()[0].tip, QString(63, 'a'));

    // With no NUL the tip is read to its 64th byte and no further. Byte 0x80 decodes from
    // Windows-1252 to the euro sign U+20AC.
    std::memset(data.szTip, 'b', sizeof data.szTip);  // no NUL at all: all 64 count, no more
    data.szTip[0] = '\x80';
    ASSERT_EQ(Shell_NotifyIconA(NIM_MODIFY, &data), 1);
    EXPECT_EQ(area.icons()[0].tip, QString(QChar(0x20AC)) + QString(63, 'b'));
}

TEST_F(NotifyIcon, ClicksRaiseTheWindowsMouseMoveAtTheMessageColumn) {
    sys::testing::FakeNotificationArea area;
    TrayOwner& window = forms::the<TrayOwner>();  // loaded and hidden, as while it sits in the area
    NOTIFYICONDATA data = record(window.hWnd(), "TUNEWELL");
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);

    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        std::vector<double> twips;
    };
    // Each reason raises two messages. Their X is the message number times 15 in this twip-scaled
    // window. A double click gives the number 515, then 514.
    const Case cases[] = {
        {QSystemTrayIcon::Trigger, {513 * 15, 514 * 15}},
        {QSystemTrayIcon::DoubleClick, {515 * 15, 514 * 15}},
        {QSystemTrayIcon::Context, {516 * 15, 517 * 15}},
    };
    for (const Case& c : cases) {
        window.moves.clear();
        ASSERT_TRUE(area.activate(data.hWnd, 1, c.reason));
        // The message is queued, so nothing arrives until processEvents runs.
        EXPECT_TRUE(window.moves.empty()) << "messages come from the event loop, not inside the click";
        QCoreApplication::processEvents();
        EXPECT_EQ(xs(window), c.twips);
    }
    // Three cases of two messages each make six moves, all with button 0.
    EXPECT_EQ(window.buttons, std::vector<int>(6, 0)) << "no button is held in a tray message";
}

TEST_F(NotifyIcon, AWindowScaledInPixelsSeesTheMessageNumberItself) {
    sys::testing::FakeNotificationArea area;
    PixelTrayOwner& window = forms::the<PixelTrayOwner>();
    NOTIFYICONDATA data = record(window.hWnd(), "Network Interfaces Information");
    // Activation names the icon by window and ID, so this 7 must match the one passed to
    // activate().
    data.uID = 7;
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    area.activate(data.hWnd, 7, QSystemTrayIcon::Context);
    QCoreApplication::processEvents();
    EXPECT_EQ(xs(window), (std::vector<double>{516, 517}));
}

TEST_F(NotifyIcon, NoMessagesWithoutTheMessageFlag) {
    sys::testing::FakeNotificationArea area;
    TrayOwner& window = forms::the<TrayOwner>();
    // NIF_TIP alone: no NIF_MESSAGE, so no callback is sent.
    NOTIFYICONDATA data = record(window.hWnd(), "TUNEWELL", 0, NIF_TIP);
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    area.activate(data.hWnd, 1, QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.moves.empty());
}

TEST_F(NotifyIcon, IconGoesWithItsWindow) {
    sys::testing::FakeNotificationArea area;
    NOTIFYICONDATA data = record(forms::the<TrayOwner>().hWnd(), "TUNEWELL");
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    forms::Unload(forms::the<TrayOwner>());
    // Unloading the owner removes its icon, after which deleting it again fails.
    QCoreApplication::processEvents();  // the window object goes once the event loop is back
    EXPECT_TRUE(area.icons().empty());
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
}

TEST(IconHandles, StandForTheirIconUntilDestroyed) {
    QPixmap blue(8, 8);
    blue.fill(Qt::blue);
    const HICON a = createIconHandle(QIcon(blue));
    const HICON b = createIconHandle(QIcon(blue));
    // 0 is never a handle. It is what an empty icon gives (see the last line).
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(iconOf(a).pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(DestroyIcon(a), 1);
    // A destroyed handle maps to a null icon, and destroying it twice returns 0.
    EXPECT_TRUE(iconOf(a).isNull());
    EXPECT_EQ(DestroyIcon(a), 0);
    EXPECT_FALSE(iconOf(b).isNull());
    DestroyIcon(b);
    EXPECT_EQ(createIconHandle(QIcon()), 0u);
}

}  // namespace
