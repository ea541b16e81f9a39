// The Tamil window's tray icon in a real notification area (wmsystemtray on the run's own Xvfb),
// clicked with xdotool: minimize puts the icon there with the caption as tip and unmaps the
// window; a right click does nothing; a left click opens the "Systray" menu, whose "Restore"
// brings the window back and whose "Exit" removes the icon and ends the program.
#include "Tafm.h"
#include "child_process.h"
#include "event_wait.h"
#include "player_fixture.h"
#include "tray_display.h"
#include "x_windows.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;
using tray_test::XWindowId;

using tray_test::waitUntil;

std::string hex(XWindowId id) { return "0x" + QString::number(qulonglong(id), 16).toStdString(); }

bool xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return tray_test::runForOutput(argv, 5s).has_value();  // DISPLAY is the tray's: main set it
}

// Picks an item of the next popup menu with a real click once the menu shows. The menu runs its
// own event loop inside the handler that opened it, so the pick comes from a timer.
class MenuPicker {
public:
    explicit MenuPicker(QString item) : item_(std::move(item)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { pickIfShown(); });
        poll_.start(20);
    }
    const QStringList& itemsSeen() const { return itemsSeen_; }
    bool picked() const { return picked_; }

private:
    void pickIfShown() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || picked_) return;
        // The click goes through the X server, so the menu has to be on the screen there first.
        if (!tray_test::isViewable(tray_test::currentTrayDisplay()->display(), XWindowId(menu->winId()))) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            itemsSeen_ << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == item_) chosen = action;
        }
        poll_.stop();
        picked_ = true;
        if (!chosen) {
            menu->close();
            return;
        }
        const QPoint at = menu->mapToGlobal(menu->actionGeometry(chosen).center());
        xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    }

    QString item_;
    QTimer poll_;
    QStringList itemsSeen_;
    bool picked_ = false;
};

class TrayInARealArea : public PlayerWindowTest {
protected:
    void SetUp() override {
        PlayerWindowTest::SetUp();
        tray_ = tray_test::currentTrayDisplay();
        if (!tray_ || !tray_->ready())
            GTEST_SKIP() << "no real notification area: " << (tray_ ? tray_->whyNot() : "none was started");
        ASSERT_TRUE(waitUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
        ASSERT_TRUE(waitUntil([this] { return iconsInTray().empty(); })) << "the tray holds icons before the test";
    }

    std::vector<XWindowId> iconsInTray() const {
        std::vector<XWindowId> ids;
        for (const auto& window : tray_test::windowsBelow(tray_->display(), tray_->trayWindow())
                                      .value_or(std::vector<tray_test::XWindowLine>{}))
            if (tray_test::isViewable(tray_->display(), window.id)) ids.push_back(window.id);
        return ids;
    }
    XWindowId theIcon() const {
        XWindowId found = 0;
        waitUntil([&] {
            const auto icons = iconsInTray();
            found = icons.size() == 1 ? icons[0] : 0;
            return found != 0;
        });
        return found;
    }
    bool viewable(const Tafm& w) const {
        return tray_test::isViewable(tray_->display(), XWindowId(w.widget()->winId()));
    }

    // The Tamil window playing "Radio Mirchi", minimized from code as from its caption bar.
    Tafm& minimized() {
        Tafm& w = forms::the<Tafm>();
        w.setCaption("Radio Mirchi");
        w.Show();
        EXPECT_TRUE(waitUntil([&] { return viewable(w); }));
        w.setWindowState(forms::StateMinimized);
        return w;
    }

    const tray_test::TrayDisplay* tray_ = nullptr;
};

TEST_F(TrayInARealArea, MinimizeThenRestoreFromTheIconsMenu) {
    Tafm& w = minimized();
    const XWindowId icon = theIcon();
    ASSERT_NE(icon, 0u) << "the tray never embedded the icon";
    EXPECT_TRUE(waitUntil([&] { return !viewable(w); })) << "the window stays on the screen";
    // A focus change drops a pending tip. On a bare X server the hidden window loses the focus a
    // moment after it is hidden; a window manager may hand the focus on at once or keep it where
    // it is. So the pointer rests on the icon again until the tip shows: a rest that a late focus
    // change cut short is followed by another.
    const auto tipShown = [] { return QToolTip::isVisible() && QToolTip::text() == "Radio Mirchi"; };
    bool shown = false;
    for (int rest = 0; rest < 10 && !shown; ++rest) {
        ASSERT_TRUE(xdotool({"mousemove", "--window", hex(icon), "4", "4"}));
        ASSERT_TRUE(xdotool({"mousemove", "--window", hex(icon), "6", "6"}));
        shown = waitUntil(tipShown, 5s);
    }
    EXPECT_TRUE(shown) << "tip shown: " << QToolTip::text().toStdString();

    // A right click reaches the window (516, 517) and opens nothing.
    QList<int> messages;
    const forms::MouseEvent trayHandler = w.MouseMove;
    w.MouseMove = [&](int Button, int Shift, double X, double Y) {
        messages << int(X / 15);
        trayHandler(Button, Shift, X, Y);
    };
    ASSERT_TRUE(xdotool({"click", "3"}));
    EXPECT_TRUE(waitUntil([&] { return messages.size() >= 2; }));
    EXPECT_EQ(messages, (QList<int>{516, 517}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(viewable(w));

    // A left click opens the menu; "Restore" brings the window back and takes the icon away.
    MenuPicker picker("Restore");
    ASSERT_TRUE(xdotool({"mousemove", "--window", hex(icon), "5", "5", "click", "1"}));
    EXPECT_TRUE(waitUntil([&] { return picker.picked() && viewable(w); })) << "the window did not come back";
    EXPECT_EQ(picker.itemsSeen(), (QStringList{"Restore", "-", "Exit"}));
    EXPECT_EQ(w.WindowState(), forms::StateNormal);
    EXPECT_TRUE(waitUntil([&] { return iconsInTray().empty(); })) << "the icon stays in the tray";
    EXPECT_EQ(end.count(), 0);
}

TEST_F(TrayInARealArea, ExitFromTheIconsMenuRemovesTheIconAndEndsTheProgram) {
    Tafm& w = minimized();
    const XWindowId icon = theIcon();
    ASSERT_NE(icon, 0u) << "the tray never embedded the icon";

    MenuPicker picker("Exit");
    ASSERT_TRUE(xdotool({"mousemove", "--window", hex(icon), "5", "5", "click", "1"}));
    EXPECT_TRUE(waitUntil([&] { return end.count() == 1; })) << "the program goes on";
    EXPECT_TRUE(waitUntil([&] { return iconsInTray().empty(); })) << "the icon stays in the tray";
    EXPECT_FALSE(viewable(w));
}

}  // namespace
