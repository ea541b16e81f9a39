// Notification-area icons in a real tray (wmsystemtray on the run's own Xvfb): the icon is
// embedded and drawn there, real clicks on it reach the owning window, and it leaves the tray.
#include "child_process.h"
#include "event_wait.h"
#include "forms/forms.h"
#include "system/tray/notify_icon.h"
#include "tray_display.h"
#include "x_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QToolTip>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>

namespace {

using namespace sys;
using namespace std::chrono_literals;
using tray_test::XWindowId;

// A window that notes every MouseMove it raises (X in twips).
class TrayOwner : public forms::Form {
public:
    // Each X that MouseMove received, in order; the click tests compare it with what the tray
    // sent.
    std::vector<double> xs;
    TrayOwner() {
        // The handler receives X in twips, so each expected value in the click tests is its listed
        // number times 15.
        MouseMove = [this](int, int, double x, double) { xs.push_back(x); };
    }
};

using tray_test::waitUntil;

// The pixmap is filled with one colour, so the middle pixel of the embedded icon is that colour
// whatever size the tray draws it at.
HICON solidIcon(Qt::GlobalColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return createIconHandle(QIcon(pixmap));
}

NOTIFYICONDATA record(rt::Hwnd window, const char* tip, HICON icon, uint32_t flags) {
    NOTIFYICONDATA data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    // The same uID and window in every record let a later NIM_MODIFY or NIM_DELETE find the icon
    // added earlier.
    data.uID = 1;
    data.uFlags = flags;
    data.uCallbackMessage = WM_MOUSEMOVE;
    data.hIcon = icon;
    // Value-initialization zeroed szTip, and copying at most size - 1 bytes keeps a long tip cut
    // but still terminated.
    std::strncpy(data.szTip, tip, sizeof data.szTip - 1);
    return data;
}

class NotifyIconInTray : public ::testing::Test {
protected:
    void SetUp() override {
        tray_ = tray_test::currentTrayDisplay();
        if (!tray_ || !tray_->ready())
            GTEST_SKIP() << "no real notification area: " << (tray_ ? tray_->whyNot() : "none was started");
        // Qt learns of the tray asynchronously, so availability is polled rather than checked
        // once.
        ASSERT_TRUE(waitUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
            << "Qt does not see the tray on " << tray_->display();
        // The previous test's icons leave the tray a moment after their windows are destroyed.
        ASSERT_TRUE(waitUntil([this] { return trayIsEmpty(); })) << "the tray holds icons before the test";
    }
    void TearDown() override {
        // The windows go first so their icons leave the tray, and processEvents lets that happen
        // before the icon handles are destroyed; the next SetUp waits for the tray to empty.
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
        for (HICON icon : icons_) DestroyIcon(icon);
    }

    // Every handle is kept so TearDown can destroy it; emplace_back returns the stored handle.
    HICON icon(Qt::GlobalColor colour) { return icons_.emplace_back(solidIcon(colour)); }

    // The windows the tray holds now (the icons it embedded), or nullopt when it cannot be asked.
    std::optional<std::vector<XWindowId>> windowsInTray() const {
        const auto windows = tray_test::windowsBelow(tray_->display(), tray_->trayWindow());
        if (!windows) return std::nullopt;
        std::vector<XWindowId> ids;
        for (const auto& window : *windows) ids.push_back(window.id);
        return ids;
    }

    bool trayIsEmpty() const {
        const auto windows = windowsInTray();
        // A failed query counts as not empty, so waitUntil keeps asking instead of passing early.
        return windows && windows->empty();
    }

    // The visible window the tray embedded for the one icon there, or 0 when none comes.
    XWindowId embeddedIcon() const {
        XWindowId found = 0;
        waitUntil([&] {
            // A failed query is read as no windows; the last viewable window listed wins, which
            // with one icon is its embedded window.
            for (XWindowId id : windowsInTray().value_or(std::vector<XWindowId>{}))
                if (tray_test::isViewable(tray_->display(), id)) found = id;
            return found != 0;
        });
        // waitUntil's result is ignored: found stays 0 when its default ten-second limit passes.
        return found;
    }

    QColor middleOf(XWindowId window) const {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(WId(window)).toImage();
        // The grab is of the X window by id, so it reads what the tray really shows. The invalid
        // QColor returned for a failed grab never equals the expected colour, so the waits keep
        // trying.
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Only success matters: runForOutput gives nullopt on a nonzero exit or after five seconds.
    bool xdotool(const std::vector<std::string>& args) const {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        // DISPLAY names the tray's display already: main set it for Qt.
        return tray_test::runForOutput(argv, 5s).has_value();
    }

    const tray_test::TrayDisplay* tray_ = nullptr;
    std::vector<HICON> icons_;
};

// The id in the 0x hex form that xdotool's --window takes; for example, 4194311 gives 0x400007.
std::string hex(XWindowId id) { return "0x" + QString::number(qulonglong(id), 16).toStdString(); }

TEST_F(NotifyIconInTray, IconIsEmbeddedAndDrawnChangedAndRemoved) {
    TrayOwner& window = forms::the<TrayOwner>();
    NOTIFYICONDATA data = record(window.hWnd(), "TUNEWELL", icon(Qt::red), NIF_MESSAGE | NIF_ICON | NIF_TIP);
    // 1 means the add was accepted; the delete at the end returns 0 when nothing is left to
    // remove.
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);

    const XWindowId embedded = embeddedIcon();
    ASSERT_NE(embedded, 0u) << "the tray never embedded the icon";
    // Drawing follows embedding asynchronously, so the colour is polled.
    EXPECT_TRUE(waitUntil([&] { return middleOf(embedded) == QColor(Qt::red); }))
        << "the tray shows " << middleOf(embedded).name().toStdString();

    // Same uID and window as the add, so this changes that icon's image and tip.
    NOTIFYICONDATA change = record(window.hWnd(), "Bytes received: 1234", icon(Qt::blue), NIF_ICON | NIF_TIP);
    ASSERT_EQ(Shell_NotifyIconA(NIM_MODIFY, &change), 1);
    EXPECT_TRUE(waitUntil([&] { return middleOf(embedded) == QColor(Qt::blue); }))
        << "after the change the tray shows " << middleOf(embedded).name().toStdString();
    // Resting the pointer on the icon shows the new tip.
    ASSERT_TRUE(xdotool({"mousemove", "--window", hex(embedded), "4", "4"}));
    // The second move gives a motion inside the icon after the pointer has entered it.
    ASSERT_TRUE(xdotool({"mousemove", "--window", hex(embedded), "6", "6"}));
    EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible() && QToolTip::text() == "Bytes received: 1234"; }))
        << "tip shown: " << QToolTip::text().toStdString();

    ASSERT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 1);
    EXPECT_TRUE(waitUntil([&] { return trayIsEmpty(); })) << "the icon stays in the tray";
    // A second delete of the same icon finds nothing and returns 0.
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
}

TEST_F(NotifyIconInTray, ClicksOnTheIconReachTheOwningWindow) {
    TrayOwner& window = forms::the<TrayOwner>();  // loaded and hidden, as while it sits in the tray
    NOTIFYICONDATA data = record(window.hWnd(), "TUNEWELL", icon(Qt::green), NIF_MESSAGE | NIF_ICON | NIF_TIP);
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    const XWindowId embedded = embeddedIcon();
    ASSERT_NE(embedded, 0u) << "the tray never embedded the icon";

    // One xdotool call moves onto the icon and presses button 1; the window should see exactly two
    // callbacks for the click.
    ASSERT_TRUE(xdotool({"mousemove", "--window", hex(embedded), "5", "5", "click", "1"}));
    EXPECT_TRUE(waitUntil([&] { return window.xs.size() >= 2; }));
    EXPECT_EQ(window.xs, (std::vector<double>{513 * 15, 514 * 15})) << "a left click";

    window.xs.clear();
    // The pointer is still over the icon from the previous call, so the click needs no move.
    ASSERT_TRUE(xdotool({"click", "3"}));
    EXPECT_TRUE(waitUntil([&] { return window.xs.size() >= 2; }));
    EXPECT_EQ(window.xs, (std::vector<double>{516 * 15, 517 * 15})) << "a right click";
}

TEST_F(NotifyIconInTray, IconLeavesTheTrayWithItsWindow) {
    // Without NIF_MESSAGE: this test only watches the icon leave, not callbacks.
    NOTIFYICONDATA data = record(forms::the<TrayOwner>().hWnd(), "TUNEWELL", icon(Qt::red), NIF_ICON | NIF_TIP);
    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
    ASSERT_NE(embeddedIcon(), 0u) << "the tray never embedded the icon";
    // Only the owner is unloaded, with no NIM_DELETE first; its icon has to go with it.
    forms::Unload(forms::the<TrayOwner>());
    EXPECT_TRUE(waitUntil([&] { return trayIsEmpty(); })) << "the icon stays after its window went";
    // 0 shows the icon record went away with its window.
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
}

}  // namespace
