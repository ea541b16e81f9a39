// The list view in report view and the progress bar: what the network monitor and the mixer's
// "VU Meter" put into them, as the user sees it, and what they refuse.
#include "comctl/listview.h"
#include "comctl/progressbar.h"
#include "comctl_fixture.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QTreeWidget>
#include <cfloat>
#include <cmath>

namespace {

// A form in the layout of the network monitor: a list view inside a frame, and a vertical progress
// bar beside it. Positions and sizes are in twips, which the tests below turn into pixels at 15
// twips a pixel.
class Monitor : public forms::Form {
public:
    forms::Frame Frame2{this, {.left = 120, .top = 840, .width = 4935, .height = 5295}, "Interface Information"};
    comctl::ListView lvInterfaceInfo{&Frame2, {.left = 120, .top = 240, .width = 4695, .height = 4935}};
    // The third argument holds the bar's own settings; only the orientation is set here, and the
    // test at its end checks the widget turned vertical.
    comctl::ProgressBar ProgressBar1{
        this, {.left = 5200, .top = 840, .width = 255, .height = 2655}, {.orientation = comctl::ProgressBar::Vertical}};
    Monitor() { setClientSize(6480, 7245); }
};

TEST_F(ComctlTest, TheReportViewShowsColumnsItemsAndSubItems) {
    auto& window = forms::the<Monitor>();
    auto& view = window.lvInterfaceInfo;
    // Column widths are given in twips and kept as given, while the tree shows them in pixels.
    view.ColumnHeaders().Add("Parameter", 3000);
    view.ColumnHeaders().Add("Value", 1600);
    for (const char* label : {"Name of the interface", "Index of the interface", "Type of interface"})
        view.ListItems().Add(label);
    view.ListItems()(1).setSubItems(1, "eth0");
    view.ListItems()(3).setSubItems(1, "Ethernet");
    // Setting the same sub-item twice replaces its text rather than adding a column, so the second
    // value is the one read back below.
    view.ListItems()(3).setSubItems(1, "Loopback");  // rewritten in place

    auto* tree = static_cast<QTreeWidget*>(view.widget());
    EXPECT_FALSE(tree->isHeaderHidden());
    EXPECT_EQ(tree->headerItem()->text(0), "Parameter");
    EXPECT_EQ(tree->headerItem()->text(1), "Value");
    // 3000 / 15 = 200 pixels exactly; 1600 / 15 = 106.67, which the next column rounds to 107.
    EXPECT_EQ(tree->columnWidth(0), 200);  // 3000 twips
    EXPECT_EQ(tree->columnWidth(1), 107);  // 1600 twips, to the even pixel
    EXPECT_EQ(view.ColumnHeaders()(2).Text(), "Value");
    EXPECT_DOUBLE_EQ(view.ColumnHeaders()(1).Width(), 3000);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Name of the interface");
    EXPECT_EQ(tree->topLevelItem(0)->text(1), "eth0");
    // The second item was never given a sub-item, so its Value cell stays empty rather than
    // failing.
    EXPECT_EQ(tree->topLevelItem(1)->text(1), "");
    EXPECT_EQ(tree->topLevelItem(2)->text(1), "Loopback");
    EXPECT_EQ(view.ListItems()(3).SubItems(1), "Loopback");
    EXPECT_EQ(view.ListItems().Count(), 3);
}

TEST_F(ComctlTest, TheReportViewRefusesPositionsOutsideItsItemsAndColumns) {
    auto& window = forms::the<Monitor>();
    auto& view = window.lvInterfaceInfo;
    // An item added before any column exists still has its label, but no sub-item position is
    // valid yet.
    view.ListItems().Add("before any column");
    // Without columns there are no sub-items.
    EXPECT_EQ(errorOf([&] { view.ListItems()(1).setSubItems(1, "x"); }), rt::ErrInvalidPropertyValue);
    view.ColumnHeaders().Add("Parameter", 3000);
    view.ColumnHeaders().Add("Value", 1600);
    const struct {
        const char* what;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"item 0", [&] { view.ListItems()(0); }, 35600},
        {"item past the end", [&] { view.ListItems()(2); }, 35600},
        {"column 0", [&] { view.ColumnHeaders()(0); }, 35600},
        {"sub-item 0", [&] { view.ListItems()(1).setSubItems(0, "x"); }, 380},
        {"sub-item past the columns", [&] { view.ListItems()(1).SubItems(2); }, 380},
        {"negative width", [&] { view.ColumnHeaders().Add("Bad", -1); }, 380},
        {"endless width", [&] { view.ColumnHeaders().Add("Bad", INFINITY); }, 380},
        {"width past any screen", [&] { view.ColumnHeaders().Add("Bad", 1e12); }, 380},
    };
    // After every refused call the one item keeps its text and no column was added, so a refusal
    // changes nothing.
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    EXPECT_EQ(view.ListItems()(1).Text(), "before any column");
    EXPECT_EQ(view.ColumnHeaders().Count(), 2);
}

TEST_F(ComctlTest, AProgressBarFillsItsShareOfTheRangeAndRefusesBadValues) {
    auto& window = forms::the<Monitor>();
    auto& bar = window.ProgressBar1;
    auto* shown = static_cast<QProgressBar*>(bar.widget());
    EXPECT_EQ(shown->orientation(), Qt::Vertical);
    EXPECT_EQ(shown->value(), 0);  // empty, as nothing updates it
    // The widget shows the value as thousandths of the range: (16384 - 0) / (65535 - 0) × 1000 =
    // 250.004, shown as 250. Lowering Max to the value makes it 1000.
    bar.setMax(65535);
    bar.setValue(16384);
    EXPECT_EQ(shown->value(), 250);  // a quarter, in thousandths
    bar.setMax(16384);
    EXPECT_EQ(shown->value(), 1000);

    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"value above Max", [&] { bar.setValue(16385); }},
        {"value below Min", [&] { bar.setValue(-1); }},
        {"not a number", [&] { bar.setValue(std::nan("")); }},
        {"Min at Max", [&] { bar.setMin(16384); }},
        {"Max below Min", [&] { bar.setMax(-5); }},
        {"endless Max", [&] { bar.setMax(INFINITY); }},
        {"endless Min", [&] { bar.setMin(-INFINITY); }},
        {"unknown orientation", [&] { bar.setOrientation(3); }},
    };
    // Each case must fail with the same error and leave Value and Max at 16384; "Min at Max" shows
    // Min must stay strictly below Max.
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.call), rt::ErrInvalidPropertyValue) << c.what;
        EXPECT_EQ(bar.Value(), 16384) << c.what;
        EXPECT_EQ(bar.Max(), 16384) << c.what;
    }

    // The widest range a double holds still shows its share.
    bar.setMax(DBL_MAX);
    // Max minus Min is now beyond what a double holds, yet the value at DBL_MAX still reads 1000
    // and zero reads 500, halfway.
    bar.setMin(-DBL_MAX);
    bar.setValue(DBL_MAX);
    EXPECT_EQ(shown->value(), 1000);
    bar.setValue(0);
    EXPECT_EQ(shown->value(), 500);

    // Refused settings at creation are the same error.
    EXPECT_EQ(errorOf([&] { comctl::ProgressBar(&window, {}, {.min = 5, .max = 5}); }), rt::ErrInvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { comctl::ProgressBar(&window, {}, {.value = std::nan("")}); }), rt::ErrInvalidPropertyValue);
}

}  // namespace
