// The way users reach the About window: the `Label8` hot spot of a player window, through the
// program's own navigation links.
#include "Tafm.h"
#include "about_fixture.h"
#include "frmMain.h"
#include "window_links.h"

#include <QTest>

using namespace about_testing;

namespace {

void clickHotSpot(forms::Form& window, const forms::Control& spot) {
    QTest::mouseClick(window.widget(), Qt::LeftButton, Qt::NoModifier, spot.pixelRect().center());
}

}  // namespace

TEST_F(AboutWindowTest, Label8OpensTheAboutWindowAndASecondClickOnlyBringsItToTheFront) {
    forms::ManualClock clock;
    app::installWindowLinks();
    auto& tamil = forms::the<Tafm>();
    tamil.Show();

    clickHotSpot(tamil, tamil.Label8);
    ASSERT_TRUE(forms::isLoaded<frmMain>());
    auto* about = &forms::the<frmMain>();
    EXPECT_TRUE(about->Visible());

    // A mark on the open window, then the hot spot again: the same window, not loaded afresh.
    QTest::mouseClick(about->widget(), Qt::LeftButton, Qt::NoModifier, {50, 30});
    ASSERT_EQ(about->image().pixel(50, 30), WhitePixel);
    clickHotSpot(tamil, tamil.Label8);
    EXPECT_EQ(&forms::the<frmMain>(), about);
    EXPECT_TRUE(about->Visible());
    EXPECT_EQ(about->image().pixel(50, 30), WhitePixel);
}
