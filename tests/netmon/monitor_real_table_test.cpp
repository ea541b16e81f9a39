// The network monitor over this machine's real table, in a network of the test's own: loopback
// and a veth pair whose one end is up without a peer.
#include "frmInterfaces.h"
#include "loopback_traffic.h"
#include "own_network.h"
#include "runtime/program.h"
#include "system/tray/notify_icon_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>

namespace {

using netmon_test::ip;

// The interface's hardware address as the socket calls report it, written as the monitor does.
QString hardwareAddressOf(const char* name) {
    // Runs the real frmInterfaces over this machine's interface table inside a network made for
    // the test. The test is skipped when that network or a veth pair cannot be created. In SetUp,
    // nm0 gets MTU 9000 and is set up while its peer nm1 stays down. One test checks the chooser's
    // entries and the detail cells of lo and nm0. It compares the hardware address with the one
    // hardwareAddressOf reads through SIOCGIFHWADDR. Another waits for a quiet picture, state 1,
    // then sends over loopback and expects state 4 within two refreshes of the hand-driven clock.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    // IFNAMSIZ - 1 leaves the last byte of the zeroed request in place, so the name stays
    // terminated.
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    const bool ok = fd >= 0 && ioctl(fd, SIOCGIFHWADDR, &request) == 0;
    if (fd >= 0) close(fd);
    // If the socket or the ioctl fails, the text "(unknown)" is returned instead of an address.
    if (!ok) return QStringLiteral("(unknown)");
    QStringList bytes;
    for (int i = 0; i < 6; ++i)
        bytes << QStringLiteral("%1").arg(uint8_t(request.ifr_hwaddr.sa_data[i]), 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join('-');
}
using testing_support::sendOverLoopback;

class MonitorOnThisMachine : public ::testing::Test {
protected:
    void SetUp() override {
        QString reason;
        // GTEST_SKIP in SetUp skips the whole test when the own network cannot be entered.
        if (!netmon_test::enterOwnNetwork(&reason)) GTEST_SKIP() << reason.toStdString();
        if (!ip({"link", "add", "nm0", "type", "veth", "peer", "name", "nm1"}))
            GTEST_SKIP() << "veth pairs cannot be made here";
        // The MTU of 9000 is what cell 4 must show for nm0. With nm1 down, nm0 is up but its
        // operational state reads "Disconnected".
        ASSERT_TRUE(ip({"link", "set", "nm0", "mtu", "9000", "up"}));
        rt::setAppPath(TUNEWELL_BIN_DIR);
    }
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }

    // Selects the interface whose description is `name` in the chooser.
    static void choose(frmInterfaces& window, const QString& name) {
        // Only the first entry equal to name is selected; if none matches, a failure is recorded.
        for (int i = 0; i < window.Combo1.ListCount(); ++i)
            if (window.Combo1.List(i) == name) return window.Combo1.setListIndex(i);
        ADD_FAILURE() << "no " << name.toStdString() << " in the chooser";
    }

    static QString cell(frmInterfaces& window, int row) { return window.lvInterfaceInfo.ListItems()(row).SubItems(1); }

    static int pictureState(frmInterfaces& window) {
        const QImage shown = window.Image1.Picture().image();
        for (int state = 1; state <= 4; ++state)
            if (shown == window.ImageList2.ListImages()(state).Picture().image()) return state;
        return 0;
    }

    void refresh() { clock.advanceTicks(13); }

    forms::ManualClock clock;
    sys::testing::FakeNotificationArea tray;
    testing_support::MsgBoxRecorder boxes;
};

TEST_F(MonitorOnThisMachine, ShowsLoopbackAndTheVethEnd) {
    frmInterfaces& window = forms::the<frmInterfaces>();
    QStringList entries;
    for (int i = 0; i < window.Combo1.ListCount(); ++i) entries << window.Combo1.List(i);
    // There must be exactly three entries, because the own network holds only loopback and the
    // pair.
    EXPECT_EQ(entries.size(), 3) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains("lo") && entries.contains("nm0") && entries.contains("nm1"));

    choose(window, "lo");
    EXPECT_EQ(cell(window, 1), "lo");
    EXPECT_EQ(cell(window, 2), QString::number(if_nametoindex("lo")));
    EXPECT_EQ(cell(window, 3), "Loopback");
    EXPECT_EQ(cell(window, 4), "65536");
    EXPECT_EQ(cell(window, 7), "Up");
    EXPECT_EQ(cell(window, 8), "Operational");

    choose(window, "nm0");
    EXPECT_EQ(cell(window, 1), "nm0");
    EXPECT_EQ(cell(window, 2), QString::number(if_nametoindex("nm0")));
    EXPECT_EQ(cell(window, 3), "Ethernet");
    EXPECT_EQ(cell(window, 4), "9000");
    EXPECT_EQ(cell(window, 6), hardwareAddressOf("nm0"));
    EXPECT_EQ(cell(window, 7), "Up");
    EXPECT_EQ(cell(window, 8), "Disconnected") << "its peer is down";
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(MonitorOnThisMachine, LoopbackTrafficShowsStateFourWithinTwoRefreshes) {
    frmInterfaces& window = forms::the<frmInterfaces>();
    choose(window, "lo");
    // Quiet first: no traffic between two refreshes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The counters come from the real table, so the loop refreshes and sleeps 50 ms until no
    // traffic shows. It gives up after ten seconds of real time.
    for (refresh(); pictureState(window) != 1; refresh()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the network never fell quiet";
        QThread::msleep(50);
    }

    ASSERT_TRUE(sendOverLoopback(100000));
    int state = 0;
    // At most two refreshes are allowed for the sent bytes to show up in both counters.
    for (int refreshes = 0; refreshes < 2 && state != 4; ++refreshes) {
        refresh();
        state = pictureState(window);
    }
    EXPECT_EQ(state, 4) << "loopback counts what it sends and what it receives";
    const auto icons = tray.icons();
    ASSERT_EQ(icons.size(), 1u);
    // The single tray icon's tip must begin with the received-bytes text.
    EXPECT_TRUE(icons.front().tip.startsWith("Bytes received: ")) << icons.front().tip.toStdString();
}

}  // namespace
