#include "system/notify_icon.h"
#include "system/notify_icon_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace sys;

// A window that notes every mouse move it is given, as the forms layer's windows see them.
class MoveRecorder : public QWidget {
public:
    MoveRecorder() { setMouseTracking(true); }
    std::vector<QPoint> moves;

protected:
    void mouseMoveEvent(QMouseEvent* event) override { moves.push_back(event->position().toPoint()); }
};

NOTIFYICONDATA record(rt::Hwnd window, const char* tip, HICON icon = 0, uint32_t flags = NIF_MESSAGE | NIF_ICON | NIF_TIP) {
    NOTIFYICONDATA data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = 1;
    data.uFlags = flags;
    data.uCallbackMessage = WM_MOUSEMOVE;
    data.hIcon = icon;
    std::memset(data.szTip, ' ', sizeof data.szTip);   // the tip is padded with blanks after its NUL
    const size_t length = std::min<size_t>(std::strlen(tip), 63);
    std::memcpy(data.szTip, tip, length);
    data.szTip[length] = '\0';
    return data;
}

std::vector<int> columns(const std::vector<QPoint>& moves) {
    std::vector<int> out;
    for (const QPoint& p : moves) {
        EXPECT_EQ(p.y(), 0);
        out.push_back(p.x());
    }
    return out;
}

TEST(NotifyIcon, AddingFailsWithoutANotificationArea) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a notification area";
    MoveRecorder window;
    NOTIFYICONDATA data = record(rt::handleOf(&window), "TUNEWELL");
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
}

TEST(NotifyIcon, AddModifyDelete) {
    sys::testing::FakeNotificationArea area;
    MoveRecorder window;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const HICON icon = createIconHandle(QIcon(red));
    NOTIFYICONDATA data = record(rt::handleOf(&window), "Tamil FM", icon);

    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    ASSERT_EQ(area.icons().size(), 1u);
    EXPECT_EQ(area.icons()[0].window, data.hWnd);
    EXPECT_EQ(area.icons()[0].tip, "Tamil FM");
    EXPECT_EQ(area.icons()[0].icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 0) << "the icon is there already";

    NOTIFYICONDATA tipOnly = record(data.hWnd, "Bytes received: 1234 Bytes sent: 56", 0, NIF_TIP);
    ASSERT_EQ(Shell_NotifyIconA(NIM_MODIFY, &tipOnly), 1);
    EXPECT_EQ(area.icons()[0].tip, "Bytes received: 1234 Bytes sent: 56");
    EXPECT_EQ(area.icons()[0].icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red))
        << "a change without NIF_ICON keeps the icon";

    ASSERT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 1);
    EXPECT_TRUE(area.icons().empty());
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_MODIFY, &data), 0);
    DestroyIcon(icon);
}

TEST(NotifyIcon, BadRecordsAreRefused) {
    sys::testing::FakeNotificationArea area;
    MoveRecorder window;
    NOTIFYICONDATA data = record(rt::handleOf(&window), "TUNEWELL");
    NOTIFYICONDATA wrongSize = data;
    wrongSize.cbSize = 504;
    NOTIFYICONDATA noWindow = data;
    noWindow.hWnd = 0x7FFF0000;
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &wrongSize), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &noWindow), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, nullptr), 0);
    EXPECT_EQ(Shell_NotifyIconA(7, &data), 0);
    EXPECT_TRUE(area.icons().empty());
}

TEST(NotifyIcon, TipIsWindows1252UpToItsNul) {
    sys::testing::FakeNotificationArea area;
    MoveRecorder window;
    const std::string caption(70, 'a');   // a long caption: the record holds its first 63
    NOTIFYICONDATA data = record(rt::handleOf(&window), caption.c_str());
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    EXPECT_EQ(area.icons()[0].tip, QString(63, 'a'));

    std::memset(data.szTip, 'b', sizeof data.szTip);   // no NUL at all: all 64 count, no more
    data.szTip[0] = '\x80';
    ASSERT_EQ(Shell_NotifyIconA(NIM_MODIFY, &data), 1);
    EXPECT_EQ(area.icons()[0].tip, QString(QChar(0x20AC)) + QString(63, 'b'));
}

TEST(NotifyIcon, ClicksReachTheWindowAsMouseMovesAtTheMessageColumn) {
    sys::testing::FakeNotificationArea area;
    MoveRecorder window;   // hidden, as a window is while it sits in the notification area
    NOTIFYICONDATA data = record(rt::handleOf(&window), "TUNEWELL");
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);

    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {QSystemTrayIcon::Trigger, {513, 514}},
        {QSystemTrayIcon::DoubleClick, {515, 514}},
        {QSystemTrayIcon::Context, {516, 517}},
    };
    for (const Case& c : cases) {
        window.moves.clear();
        ASSERT_TRUE(area.activate(data.hWnd, 1, c.reason));
        EXPECT_TRUE(window.moves.empty()) << "messages come from the event loop, not inside the click";
        QCoreApplication::processEvents();
        EXPECT_EQ(columns(window.moves), c.messages);
    }
}

TEST(NotifyIcon, AReceiverTakesTheMessagesInstead) {
    sys::testing::FakeNotificationArea area;
    MoveRecorder window;
    NOTIFYICONDATA data = record(rt::handleOf(&window), "Network");
    data.uID = 7;
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);

    std::vector<std::vector<uint32_t>> received;
    setNotifyMessageReceiver([&](rt::Hwnd w, uint32_t callback, uint32_t id, uint32_t message) {
        received.push_back({uint32_t(w), callback, id, message});
    });
    area.activate(data.hWnd, 7, QSystemTrayIcon::Context);
    QCoreApplication::processEvents();
    setNotifyMessageReceiver({});

    const uint32_t w = uint32_t(data.hWnd);
    EXPECT_EQ(received, (std::vector<std::vector<uint32_t>>{{w, 512, 7, 516}, {w, 512, 7, 517}}));
    EXPECT_TRUE(window.moves.empty());
}

TEST(NotifyIcon, NoMessagesWithoutTheMessageFlag) {
    sys::testing::FakeNotificationArea area;
    MoveRecorder window;
    NOTIFYICONDATA data = record(rt::handleOf(&window), "TUNEWELL", 0, NIF_TIP);
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    area.activate(data.hWnd, 1, QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.moves.empty());
}

TEST(NotifyIcon, IconGoesWithItsWindow) {
    sys::testing::FakeNotificationArea area;
    auto window = std::make_unique<MoveRecorder>();
    NOTIFYICONDATA data = record(rt::handleOf(window.get()), "TUNEWELL");
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    window.reset();
    EXPECT_TRUE(area.icons().empty());
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
}

TEST(IconHandles, StandForTheirIconUntilDestroyed) {
    QPixmap blue(8, 8);
    blue.fill(Qt::blue);
    const HICON a = createIconHandle(QIcon(blue));
    const HICON b = createIconHandle(QIcon(blue));
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(iconOf(a).pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(DestroyIcon(a), 1);
    EXPECT_TRUE(iconOf(a).isNull());
    EXPECT_EQ(DestroyIcon(a), 0);
    EXPECT_FALSE(iconOf(b).isNull());
    DestroyIcon(b);
    EXPECT_EQ(createIconHandle(QIcon()), 0u);
}

}  // namespace
