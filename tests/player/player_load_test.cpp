// The Tamil window's Load: what it prepares, in its order, whether the window is shown or only
// loaded for another window's icon read.
#include "Tafm.h"
#include "player_fixture.h"
#include "sylvane_slider.h"

namespace {

TEST_F(PlayerWindowTest, LoadingTheWindowHiddenRunsTheWholeLoad) {
    auto& w = forms::the<Tafm>();   // a reference of any kind loads it, as an icon read does
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(windows.calls, QStringList{"hideRegionChooser"});
    EXPECT_FALSE(w.closeCommandAvailable());
    EXPECT_EQ(w.Picture1.BackColor(), 0x0000FFFFu);
    EXPECT_EQ(w.icntimer.Interval(), 1);
    EXPECT_TRUE(w.icntimer.Enabled());
    EXPECT_EQ(w.IconPos, 0);
    EXPECT_TRUE(w.IconRising);
    EXPECT_EQ(w.Volumesl.get(sylvane_slider::Value).toInt32(), 100);
    EXPECT_TRUE(w.KeyPreview());
    EXPECT_EQ(w.pstate.FileName(), rt::appPath() + "/img/play.gif");
    EXPECT_TRUE(w.ctrlled.Enabled());
    EXPECT_NEAR(w.Height(), 4800, 15);
    EXPECT_NEAR(w.Width(), 12841, 15);
    EXPECT_TRUE(boxes.calls().empty());
}

}  // namespace
