// The mixer panel in the Tamil window: its frame `f1`, its Load steps and its LED timer.
#include "../player_fixture.h"
#include "Tafm.h"

namespace {

using sys::MixerControlKind;

TEST_F(PlayerWindowTest, TamilWindowOpensItsPanelAtLoadAndTicksItsLeds) {
    card.setValues(sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MixerControlKind::Volume, {65535});
    auto& w = forms::the<Tafm>();
    MixerPanel& panel = w.mixer;

    EXPECT_NE(panel.hMixer, 0u);
    EXPECT_EQ(panel.VolFrame(0).container(), &w.f1);
    EXPECT_EQ(panel.TXTVol.Text(), "10.0007630093087");
    EXPECT_EQ(panel.T0(0).Text(), "100");  // Load's refresh
    EXPECT_EQ(panel.T0(5).Text(), "50.0");
    EXPECT_EQ(panel.Led0.Value(), 0);  // until the LED timer ticks
    clock.advanceTicks(1);
    EXPECT_EQ(panel.Led0.Value(), 100);
    EXPECT_EQ(panel.Led5.Value(), 50);
    EXPECT_TRUE(boxes.calls().empty());

    // The window's public members reach the panel.
    w.GetTheDevice(panel.Text5, "VolCtrl");
    EXPECT_EQ(panel.Text5.Text(), "10.0007630093087");
    w.NoDevice(panel.Text2, panel.VolFrame(2), panel.VolumeControl(2));
    EXPECT_EQ(panel.Text2.Text(), "N/A");
    clock.advanceTicks(1);
    EXPECT_FALSE(panel.Led2.Visible());
}

TEST_F(PlayerWindowTest, TamilWindowWithoutAMixerSaysSoAtLoad) {
    card.setPresent(false);
    auto& w = forms::the<Tafm>();
    clock.advanceTicks(3);

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt,
              "Couldn't open the mixer please check if a audio mixer is installed then retry.");
    EXPECT_EQ(w.mixer.T0(0).Text(), "50.0");
    EXPECT_EQ(w.mixer.Led0.Value(), 50);
    // Load went on after the message.
    EXPECT_TRUE(w.ctrlled.Enabled());
    EXPECT_TRUE(w.KeyPreview());
}

}  // namespace
