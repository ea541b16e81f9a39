// The network monitor window over a table built in the test: its description, Load, the refresh
// with its snapshot rule, the totals and the state pictures, the tray icon, hiding and restoring,
// Exit and a reload.
#include "interface_details.h"
#include "monitor_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

using netmon_test::MonitorTest;
using netmon_test::namedRow;
using netmon_test::PlayerStandIn;

namespace {

// The minimize box, and the desktop's answer to it, before anything else happens.
void minimize(frmInterfaces& window) {
    // Setting the state alone is not the whole answer: processing events lets the window react to
    // the change, which the tests below expect to leave it hidden.
    window.setWindowState(forms::StateMinimized);
    QCoreApplication::processEvents();
}

// Each row carries 32-bit octet counters, and the window sums them over all rows to get the totals
// it shows.
sys::MIB_IFROW trafficRow(const QString& name, uint32_t index, uint32_t received, uint32_t sent) {
    sys::MIB_IFROW row = namedRow(name, index);
    row.dwInOctets = received;
    row.dwOutOctets = sent;
    return row;
}

// Pins the designed layout, captions, fonts, pictures and list columns of a freshly loaded window.
TEST_F(MonitorTest, WindowDescription) {
    frmInterfaces& window = monitor();
    EXPECT_EQ(window.Caption(), "Network Interfaces Information");
    EXPECT_EQ(window.BorderStyle(), forms::BorderFixedSingle);
    EXPECT_TRUE(window.MinButton());
    EXPECT_FALSE(window.MaxButton());
    EXPECT_TRUE(window.ControlBox());
    EXPECT_EQ(window.clientPixels(), QSize(432, 483));
    EXPECT_EQ(window.StartUpPosition(), forms::StartCenterScreen);
    EXPECT_EQ(window.Icon().widthPixels(), 32);
    EXPECT_EQ(window.Icon().heightPixels(), 32);

    EXPECT_EQ(window.Frame1.Caption(), "&Select Interface");
    EXPECT_EQ(window.Frame2.Caption(), "Interface Information");
    EXPECT_EQ(window.Frame3.Caption(), "Traffic Summary");
    // Fonts compare as whole values, so a change in name, size or boldness fails.
    EXPECT_EQ(window.Frame2.Font(), (forms::Font{.name = "Arial", .size = 8.25, .bold = true}));
    EXPECT_EQ(window.lvInterfaceInfo.Font(), (forms::Font{.name = "Tahoma", .size = 8.25}));
    EXPECT_EQ(window.Label1.Caption(), "Bytes received:");
    EXPECT_EQ(window.Label2.Caption(), "Bytes sent:");
    EXPECT_EQ(window.cmdHide.Caption(), "&Hide");
    EXPECT_EQ(window.cmdExit.Caption(), "E&xit");
    EXPECT_EQ(window.Timer1.Interval(), 200);
    // The labels sized to their text end before the totals begin.
    EXPECT_LE(window.Label1.Left() + window.Label1.Width(), window.lblRecv.Left());
    EXPECT_LE(window.Label2.Left() + window.Label2.Width(), window.lblSent.Left());
    EXPECT_EQ(window.Image1.Width(), 480);
    EXPECT_EQ(window.Image1.Height(), 480);

    EXPECT_FALSE(window.mPopupSys.Visible());
    ASSERT_EQ(window.mPopupSys.items().size(), 2u);
    EXPECT_EQ(window.mPopupSys.items()[0]->Caption(), "&Restore");
    EXPECT_EQ(window.mPopupSys.items()[1]->Caption(), "&Exit");

    // Four pictures of each size, the mask colour silver.
    for (const comctl::ImageList* list : {&window.ImageList2, &window.ImageList1}) {
        EXPECT_EQ(list->ListImages().Count(), 4);
        EXPECT_EQ(list->MaskColor(), 0xC0C0C0u);
    }
    EXPECT_EQ(window.ImageList2.ImageWidth(), 32);
    EXPECT_EQ(window.ImageList1.ImageWidth(), 16);
    // Every state looks different, on the window and in the tray.
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) {
            // ListImages is indexed from 1. Each of the six pairs among the four states is
            // compared once per list.
            EXPECT_NE(window.ImageList2.ListImages()(a).Picture().image(),
                      window.ImageList2.ListImages()(b).Picture().image());
            EXPECT_NE(window.ImageList1.ListImages()(a).Picture().image(),
                      window.ImageList1.ListImages()(b).Picture().image());
        }

    auto& columns = window.lvInterfaceInfo.ColumnHeaders();
    ASSERT_EQ(columns.Count(), 2);
    EXPECT_EQ(columns(1).Text(), "Parameter");
    EXPECT_EQ(columns(1).Width(), 3000);
    EXPECT_EQ(columns(2).Text(), "Value");
    EXPECT_EQ(columns(2).Width(), 1605) << "1600 twips held in whole pixels";
    // Loading fills the list with one item per detail row, in order, with the item text taken from
    // InterfaceDetailRows' labels.
    ASSERT_EQ(window.lvInterfaceInfo.ListItems().Count(), 21);
    for (int row = 1; row <= 21; ++row)
        EXPECT_STREQ(window.lvInterfaceInfo.ListItems()(row).Text().toUtf8().constData(),
                     InterfaceDetailRows[std::size_t(row - 1)].label);
}

TEST_F(MonitorTest, TabOrder) {
    // A row is needed so the chooser has an entry to take focus.
    rows = {namedRow("eth0", 2)};
    frmInterfaces& window = monitor();
    // Key clicks go to the focus widget, so the window must be active before focus is set and Tab
    // is pressed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    window.cmdHide.SetFocus();
    std::vector<QWidget*> seen;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(seen, (std::vector<QWidget*>{window.Combo1.widget(), window.lvInterfaceInfo.widget(),
                                           window.cmdExit.widget()}));
}

TEST_F(MonitorTest, LoadFillsTheChooserRefreshesHiddenThenShowsAndAddsTheIcon) {
    rows = {trafficRow("lo", 1, 1000, 2000), trafficRow("eth0", 2, 30, 40)};
    // Whether the window was on the screen at each read of the table.
    std::vector<bool> shownAtRead;
    // onRead runs at each read of the interface table and records whether a visible top-level
    // window with the monitor's caption existed at that moment.
    onRead = [&] {
        bool shown = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown = shown || (w->isVisible() && w->windowTitle() == "Network Interfaces Information");
        shownAtRead.push_back(shown);
    };
    frmInterfaces& window = monitor();

    ASSERT_EQ(window.Combo1.ListCount(), 2);
    EXPECT_EQ(window.Combo1.List(0), "lo");
    EXPECT_EQ(window.Combo1.List(1), "eth0");
    EXPECT_EQ(window.Combo1.ListIndex(), 0);
    EXPECT_TRUE(window.Visible());
    // One read fills the chooser, two more are the first refresh: all before the window shows.
    EXPECT_EQ(shownAtRead, std::vector<bool>(6, false));
    EXPECT_EQ(cell(1), "lo");

    // Both rows are summed: 1000+30 = 1030 received and 2000+40 = 2040 sent. The labels group the
    // totals and the tip does not.
    const auto icon = trayIcon();
    EXPECT_EQ(icon.window, window.hWnd());
    EXPECT_EQ(icon.id, 1u);
    EXPECT_EQ(icon.tip, "Bytes received: 1030 Bytes sent: 2040");
    EXPECT_EQ(trayState(), 4) << "the icon starts as state 4";
    EXPECT_EQ(pictureState(), 4) << "the first refresh has both totals above 0";
    EXPECT_EQ(window.lblRecv.Caption(), "1 030");
    EXPECT_EQ(window.lblSent.Caption(), "2 040");
}

// The first refresh compares each value with an empty snapshot, so a value equal to the empty
// object's leaves its cell blank instead of writing it.
TEST_F(MonitorTest, FirstRefreshComparesWithTheEmptySnapshot) {
    sys::MIB_IFROW row = namedRow("eth0", 3);
    row.dwType = 6;
    row.dwMtu = 1500;
    row.dwSpeed = 100000000;
    row.dwAdminStatus = 1;
    row.dwOperStatus = 0;  // the empty snapshot's status: no text
    row.dwInOctets = 5;
    row.dwInUcastPkts = 1;
    rows = {row};
    monitor();

    EXPECT_EQ(cell(1), "eth0");
    EXPECT_EQ(cell(2), "3");
    EXPECT_EQ(cell(3), "Ethernet");
    EXPECT_EQ(cell(4), "1500");
    EXPECT_EQ(cell(5), "100 000 000");
    EXPECT_EQ(cell(6), "") << "no hardware address";
    EXPECT_EQ(cell(7), "Up");
    EXPECT_EQ(cell(8), "") << "status 0 equals the empty snapshot";
    EXPECT_FALSE(cell(9).isEmpty()) << "a date read from the table differs from the zero date";
    EXPECT_EQ(cell(10), "5");
    EXPECT_EQ(cell(11), "1");
    for (int k = 12; k <= 21; ++k) EXPECT_EQ(cell(k), "") << "a counter of 0 leaves row " << k << " empty";

    // The cells fill in as the values leave the empty snapshot's.
    rows[0].dwOperStatus = 5;
    rows[0].dwOutQLen = 2;
    rows[0].dwSpeed = 0;
    refresh();
    EXPECT_EQ(cell(8), "Operational");
    EXPECT_EQ(cell(21), "2");
    EXPECT_EQ(cell(5), "") << "speed 0 shows an empty cell";
}

// Row 9's date and time shows whole in its 1600-twip "Value" column, whatever the user's locale.
TEST_F(MonitorTest, TheLastChangeFitsItsValueColumn) {
    // The locale in force before the test, put back after the loop.
    const QLocale before;
    rows = {namedRow("eth0", 3)};
    frmInterfaces& window = monitor();
    window.Show();
    // Widths are measured on the underlying QTreeWidget, which is why the window is shown first.
    auto* list = static_cast<QTreeWidget*>(window.lvInterfaceInfo.widget());
    for (const QLocale& locale :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Tamil, QLocale::India)}) {
        QLocale::setDefault(locale);
        rows[0].dwLastChange += 3600 * 1000;  // an hour later: the cell is written anew
        refresh();
        // Row 9 of the list is model row 8, and column 1 is the Value column.
        const QModelIndex value = list->model()->index(8, 1);
        const std::string shown = value.data().toString().toStdString();
        EXPECT_FALSE(shown.empty()) << locale.name().toStdString();
        // The column's drawn width must be at least the width the text asks for, so the date is
        // shown whole rather than cut short.
        EXPECT_GE(list->visualRect(value).width(), list->sizeHintForIndex(value).width())
            << locale.name().toStdString() << ": " << shown;
    }
    QLocale::setDefault(before);
}

TEST_F(MonitorTest, OnlyCellsThatDifferFromTheSnapshotAreWritten) {
    sys::MIB_IFROW eth0 = namedRow("eth0", 2), eth1 = namedRow("eth1", 3);
    eth0.dwAdminStatus = eth1.dwAdminStatus = 1;
    eth0.dwMtu = eth1.dwMtu = 1500;
    eth0.dwInUcastPkts = 10;
    eth1.dwInUcastPkts = 20;
    rows = {eth0, eth1};
    frmInterfaces& window = monitor();
    ASSERT_EQ(cell(7), "Up");

    // Marks in the cells show which ones the next refresh writes.
    const auto mark = [&](int row) { window.lvInterfaceInfo.ListItems()(row).setSubItems(1, "mark"); };
    for (int row : {1, 2, 4, 7, 11}) mark(row);
    refresh();
    EXPECT_EQ(cell(1), "mark") << "the same interface, nothing changed";
    EXPECT_EQ(cell(11), "mark");

    // Only eth0's unicast counter moves, so only row 11 is written, and row 2's mark must stay.
    rows[0].dwInUcastPkts = 11;
    refresh();
    EXPECT_EQ(cell(11), "11") << "a changed counter is written";
    EXPECT_EQ(cell(2), "mark");

    // Another interface: only the cells that differ between the two are rewritten.
    window.Combo1.setListIndex(1);
    EXPECT_EQ(cell(1), "eth1");
    EXPECT_EQ(cell(2), "3") << "a different index";
    EXPECT_EQ(cell(11), "20");
    EXPECT_EQ(cell(7), "mark") << "the same administrative status";
    EXPECT_EQ(cell(4), "mark") << "the same MTU";
}

TEST_F(MonitorTest, StatePicturesFollowTheTotals) {
    // At load the totals are 200 received and 200 sent, so the first step, with unchanged
    // counters, must give state 1.
    rows = {trafficRow("lo", 1, 100, 100), trafficRow("eth0", 2, 100, 100)};
    monitor();
    const struct {
        uint32_t loIn, loOut, ethIn, ethOut;
        int state;
        const char* what;
    } steps[] = {
        {100, 100, 100, 100, 1, "no traffic"},
        {150, 100, 100, 100, 2, "received only"},
        {150, 100, 100, 180, 3, "sent only"},
        {160, 110, 100, 180, 4, "both"},
        {160, 110, 100, 180, 1, "no traffic again"},
        {0, 0, 170, 185, 1, "totals shrank: an interface's counters went"},
        {0, 0, 171, 185, 2, "received after the shrink"},
    };
    // Each step replaces both rows and refreshes once, and the window picture and the tray state
    // must agree. In the shrink step, 170 received is below the earlier 260 and 185 sent is below
    // 290, so neither rose and the state is 1. The next step's 171 exceeds 170, which gives 2.
    for (const auto& step : steps) {
        rows = {trafficRow("lo", 1, step.loIn, step.loOut), trafficRow("eth0", 2, step.ethIn, step.ethOut)};
        refresh();
        EXPECT_EQ(pictureState(), step.state) << step.what;
        EXPECT_EQ(trayState(), step.state) << step.what;
    }
}

TEST_F(MonitorTest, TotalsGroupedOnTheLabelsAndInDecimalInTheTip) {
    // The totals sum both rows: 1000+234 = 1234, grouped as 1 234 on the label, and 50+6 = 56.
    rows = {trafficRow("eth0", 2, 1000, 50), trafficRow("eth1", 3, 234, 6)};
    frmInterfaces& window = monitor();
    EXPECT_EQ(window.lblRecv.Caption(), "1 234");
    EXPECT_EQ(window.lblSent.Caption(), "56");
    EXPECT_EQ(trayIcon().tip, "Bytes received: 1234 Bytes sent: 56");

    // Totals beyond 32 bits, and a total of 0.
    rows = {trafficRow("eth0", 2, 4000000000u, 0), trafficRow("eth1", 3, 4000000000u, 0)};
    // Two counters of 4000000000 sum to 8000000000, past 32 bits. A sent total of 0 leaves its
    // label blank but reads 0 in the tip.
    refresh();
    EXPECT_EQ(window.lblRecv.Caption(), "8 000 000 000");
    EXPECT_EQ(window.lblSent.Caption(), "");
    EXPECT_EQ(trayIcon().tip, "Bytes received: 8000000000 Bytes sent: 0");
}

TEST_F(MonitorTest, EmptyTableAtLoadOpensAnEmptyWindowThatStaysEmpty) {
    rows = {};
    frmInterfaces& window = monitor();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Combo1.ListCount(), 0);
    EXPECT_EQ(window.Combo1.ListIndex(), -1);
    for (int row = 1; row <= 21; ++row) EXPECT_EQ(cell(row), "") << row;
    EXPECT_EQ(trayIcon().tip, "Bytes received: 0 Bytes sent: 0");
    EXPECT_EQ(end.count(), 0);
    EXPECT_TRUE(boxes.calls().empty());

    // Interfaces that come later are not in the chooser, and nothing is selected to show.
    rows = {trafficRow("eth0", 2, 10, 10)};
    for (int i = 0; i < 3; ++i) refresh();
    EXPECT_EQ(window.Combo1.ListCount(), 0);
    for (int row = 1; row <= 21; ++row) EXPECT_EQ(cell(row), "") << row;
    EXPECT_EQ(window.lblRecv.Caption(), "000 000 000") << "the design text stays";
    EXPECT_EQ(pictureState(), 2) << "the design picture stays";
    // The tip keeps the zero totals from load, even though eth0 now carries 10 and 10.
    EXPECT_EQ(trayIcon().tip, "Bytes received: 0 Bytes sent: 0");
}

TEST_F(MonitorTest, AnInterfaceThatIsGoneChangesNothing) {
    rows = {trafficRow("eth0", 2, 10, 10), trafficRow("eth1", 3, 20, 20)};
    frmInterfaces& window = monitor();
    window.Combo1.setListIndex(1);
    refresh();
    ASSERT_EQ(cell(1), "eth1");
    ASSERT_EQ(pictureState(), 1);
    const QString tipBefore = trayIcon().tip;

    // Gone between the two reads of one refresh: the first read has it, the second not.
    const auto both = sys::packIfTable({trafficRow("eth0", 2, 99, 99), trafficRow("eth1", 9, 99, 99)});
    const auto one = sys::packIfTable({trafficRow("eth0", 2, 99, 99)});
    // The script feeds the table reads in order instead of rows. The selected position 1 exists in
    // the first pair of replies but not in the second.
    script = {{sys::NO_ERROR, both}, {sys::NO_ERROR, both}, {sys::NO_ERROR, one}, {sys::NO_ERROR, one}};
    refresh();
    EXPECT_TRUE(script.empty()) << "both reads of the refresh happened";
    // With the selection missing at the second read, the refresh leaves cells, totals, picture and
    // tip alone. The 30 is still 10+20 from the refresh before.
    EXPECT_EQ(cell(1), "eth1");
    EXPECT_EQ(cell(2), "3");
    EXPECT_EQ(window.lblRecv.Caption(), "30");
    EXPECT_EQ(pictureState(), 1);
    EXPECT_EQ(trayIcon().tip, tipBefore);

    // Gone before the first read: the chooser keeps its entry, and refreshes change nothing.
    rows = {trafficRow("eth0", 2, 99, 99)};
    refresh();
    EXPECT_EQ(window.Combo1.ListCount(), 2);
    EXPECT_EQ(window.lblRecv.Caption(), "30");

    // Back at that position, whatever it is now: shown against the snapshot of eth1.
    rows = {trafficRow("eth0", 2, 99, 99), trafficRow("eth5", 3, 1, 1)};
    refresh();
    EXPECT_EQ(cell(1), "eth5");
    EXPECT_EQ(cell(2), "3");
    // 99+1 = 100 received and 100 sent, both up from 30, so the state is 4.
    EXPECT_EQ(window.lblRecv.Caption(), "100");
    EXPECT_EQ(pictureState(), 4);
}

TEST_F(MonitorTest, HideAndRestoreThroughTheTrayIcon) {
    rows = {trafficRow("eth0", 2, 10, 10)};
    frmInterfaces& window = monitor();
    // Hide minimizes and hides the window but keeps its tray icon.
    QTest::mouseClick(window.cmdHide.widget(), Qt::LeftButton);
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(window.WindowState(), forms::StateMinimized);
    EXPECT_EQ(tray.icons().size(), 1u) << "the icon stays";

    // Hidden, the window goes on refreshing its totals and its icon.
    rows = {trafficRow("eth0", 2, 15, 10)};
    refresh();
    EXPECT_EQ(window.lblRecv.Caption(), "15");
    EXPECT_EQ(trayState(), 2);
    EXPECT_EQ(trayIcon().tip, "Bytes received: 15 Bytes sent: 10");

    const struct {
        QSystemTrayIcon::ActivationReason reason;
        const char* what;
    } restores[] = {{QSystemTrayIcon::Trigger, "left click"}, {QSystemTrayIcon::DoubleClick, "double click"}};
    // Both a single and a double activation restore. The window is minimized again before each, so
    // each reason is tried from the hidden state.
    for (const auto& restore : restores) {
        minimize(window);
        ASSERT_FALSE(window.Visible());
        ASSERT_TRUE(tray.activate(window.hWnd(), 1, restore.reason));
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.Visible()) << restore.what;
        EXPECT_EQ(window.WindowState(), forms::StateNormal) << restore.what;
    }

    // A button press alone, a right press and a middle click do nothing.
    minimize(window);
    // These raw messages go straight to the window's mouse handler without passing through the
    // tray, and none of them may restore the window.
    for (int message : {513, 516, 519, 520, 512}) window.deliverMouseMove(0, 0, message, 0);
    ASSERT_TRUE(tray.activate(window.hWnd(), 1, QSystemTrayIcon::MiddleClick));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(window.WindowState(), forms::StateMinimized);
}

TEST_F(MonitorTest, RightClickOpensTheTrayMenu) {
    rows = {trafficRow("eth0", 2, 10, 10)};
    frmInterfaces& window = monitor();
    std::vector<QStringList> menus;
    QString choose;
    // Stands in for the popup: it records each menu's captions and returns the item whose caption
    // equals choose, or null, which dismisses the menu.
    forms::setPopupMenuResponder([&](const forms::Menu& menu) -> forms::Menu* {
        QStringList captions;
        forms::Menu* chosen = nullptr;
        for (forms::Menu* item : menu.items()) {
            captions << item->Caption();
            if (item->Caption() == choose) chosen = item;
        }
        menus.push_back(captions);
        return chosen;
    });

    minimize(window);
    choose.clear();  // dismissed
    ASSERT_TRUE(tray.activate(window.hWnd(), 1, QSystemTrayIcon::Context));
    QCoreApplication::processEvents();
    ASSERT_EQ(menus.size(), 1u) << "516 opens nothing, 517 the menu";
    EXPECT_EQ(menus[0], (QStringList{"&Restore", "&Exit"}));
    EXPECT_FALSE(window.Visible());

    choose = "&Restore";
    ASSERT_TRUE(tray.activate(window.hWnd(), 1, QSystemTrayIcon::Context));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.WindowState(), forms::StateNormal);

    // A second window stays up so the test can show that the menu's Exit unloads only the monitor
    // and does not end the program.
    forms::the<PlayerStandIn>().Show();
    choose = "&Exit";
    ASSERT_TRUE(tray.activate(window.hWnd(), 1, QSystemTrayIcon::Context));
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::isLoaded<frmInterfaces>());
    EXPECT_TRUE(tray.icons().empty());
    EXPECT_TRUE(forms::the<PlayerStandIn>().Visible());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(MonitorTest, ExitAndCloseRemoveTheIconWhileAPlayerWindowStays) {
    rows = {trafficRow("eth0", 2, 10, 10)};
    forms::the<PlayerStandIn>().Show();
    const struct {
        const char* what;
        void (*close)(frmInterfaces&);
    } ways[] = {
        {"E&xit", [](frmInterfaces& w) { QTest::mouseClick(w.cmdExit.widget(), Qt::LeftButton); }},
        {"the close box", [](frmInterfaces& w) { w.widget()->close(); }},
    };
    // Each way loads a fresh monitor, since the previous one was unloaded by the way before.
    for (const auto& way : ways) {
        frmInterfaces& window = monitor();
        ASSERT_EQ(tray.icons().size(), 1u) << way.what;
        way.close(window);
        QCoreApplication::processEvents();
        EXPECT_FALSE(forms::isLoaded<frmInterfaces>()) << way.what;
        EXPECT_TRUE(tray.icons().empty()) << way.what;
        EXPECT_TRUE(forms::the<PlayerStandIn>().Visible()) << way.what;
    }
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(end.count(), 0);
}

TEST_F(MonitorTest, AReloadStartsAfresh) {
    rows = {trafficRow("eth0", 2, 10, 10), trafficRow("eth1", 3, 0, 0)};
    forms::the<PlayerStandIn>().Show();
    frmInterfaces& first = monitor();
    // Selecting eth1, with its counters unchanged, leaves the first window at state 1 before it
    // exits.
    first.Combo1.setListIndex(1);
    refresh();
    ASSERT_EQ(pictureState(), 1);
    QTest::mouseClick(first.cmdExit.widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(forms::isLoaded<frmInterfaces>());

    // Nothing moved meanwhile, yet the new window sees traffic against previous totals of 0,
    // shows the first interface and writes its cells against an empty snapshot.
    rows.push_back(namedRow("eth2", 4));
    frmInterfaces& second = monitor();
    EXPECT_EQ(second.Combo1.ListCount(), 3);
    EXPECT_EQ(second.Combo1.ListIndex(), 0);
    EXPECT_EQ(cell(1), "eth0");
    EXPECT_EQ(cell(2), "2");
    // Totals of 10/10 against previous totals of 0/0 give state 4, though nothing moved.
    EXPECT_EQ(pictureState(), 4);
    EXPECT_EQ(tray.icons().size(), 1u) << "the icon is added again";
    EXPECT_EQ(trayIcon().window, second.hWnd());
}

}  // namespace
