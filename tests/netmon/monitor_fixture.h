#pragma once
// The network monitor over a table built in the test: pictures from the built program's folder,
// a notification area of its own, the clock driven by hand, message boxes and End caught, and no
// window loaded at the start or the end of a case.
#include "frmInterfaces.h"
#include "ip_helper_fixture.h"
#include "runtime/program.h"
#include "system/tray/notify_icon_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QImage>

namespace netmon_test {

// Stands for a player window that stays open while the monitor comes and goes.
class PlayerStandIn : public forms::Form {
public:
    PlayerStandIn() { setCaption("TUNEWELL"); }
};

inline QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

class MonitorTest : public BuiltTable {
protected:
    void SetUp() override {
        BuiltTable::SetUp();
        rt::setAppPath(TUNEWELL_BIN_DIR);
        forms::setLastWindowUnloadedHandler([this] { ++programEnds; });
    }
    void TearDown() override {
        forms::setPopupMenuResponder({});
        forms::destroyAllWindows();
        forms::setLastWindowUnloadedHandler({});
        QCoreApplication::processEvents();
        BuiltTable::TearDown();
    }

    frmInterfaces& monitor() { return forms::the<frmInterfaces>(); }

    // One tick of the refresh timer (200 ms: 13 system ticks).
    void refresh() { clock.advanceTicks(13); }

    // The "Value" cell of a detail row (1-based).
    QString cell(int row) { return monitor().lvInterfaceInfo.ListItems()(row).SubItems(1); }

    // The state (1 to 4) whose picture the window's image shows; 0 for none of them.
    int pictureState() {
        const QImage shown = comparable(monitor().Image1.Picture().image());
        for (int state = 1; state <= 4; ++state)
            if (shown == comparable(monitor().ImageList2.ListImages()(state).Picture().image())) return state;
        return 0;
    }

    // The window's icon in the notification area (there must be exactly one).
    sys::testing::NotifyIconState trayIcon() {
        const auto icons = tray.icons();
        EXPECT_EQ(icons.size(), 1u);
        return icons.empty() ? sys::testing::NotifyIconState{} : icons.front();
    }

    // The state (1 to 4) whose icon the notification area shows; 0 for none of them.
    int trayState() {
        const QImage shown = comparable(trayIcon().icon.pixmap(16, 16).toImage());
        for (int state = 1; state <= 4; ++state)
            if (shown == comparable(monitor().ImageList1.ListImages()(state).ExtractIcon().image())) return state;
        return 0;
    }

    forms::ManualClock clock;
    sys::testing::FakeNotificationArea tray;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    int programEnds = 0;
};

}  // namespace netmon_test
