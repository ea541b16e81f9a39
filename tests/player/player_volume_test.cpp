// The player volume on the Tamil window: the real slider through its dispatch interface, the
// real stream player's settings, the percent label and the level icons.
#include "Tafm.h"
#include "player_fixture.h"
#include "sylvane_slider.h"

#include <set>

namespace {

constexpr int Mute = -1;  // a step that clicks `mutel` instead of moving the slider
constexpr rt::OleColor Red = 0xFF, DarkRed = 0x80, ButtonText = 0x80000012, SliderForeColor2 = 0xC8;

struct Step {
    int value;   // the slider's new value, or Mute
    int volume;  // the player's volume setting afterwards
    const char* caption;
    rt::OleColor colour;
    std::set<int> icons;  // the visible level icons
    bool muted;
};

TEST_F(PlayerWindowTest, SliderAndMuteHotSpotDriveThePlayerLabelAndIcons) {
    auto& w = forms::the<Tafm>();
    const Step steps[] = {
        // From Load's 100: down to 0 mutes and shows the zero icon; 10 keeps both.
        {0, 0, "0", Red, {3}, true},
        {10, 10, "10", Red, {3}, true},
        // 30 unmutes with the low icon; 22 turns the caption button-text coloured only.
        {30, 30, "30", Red, {1}, false},
        {22, 22, "22", ButtonText, {1}, false},
        {100, 100, "100", Red, {}, false},
        // `mutel` at 70: the red loudspeaker alone, then nothing until the slider moves.
        {70, 70, "70", DarkRed, {2}, false},
        {Mute, 70, "70", DarkRed, {0}, true},
        {Mute, 70, "70", DarkRed, {}, false},
        // A move after a `mutel` mute clears it.
        {Mute, 70, "70", DarkRed, {0}, true},
        {85, 85, "85", SliderForeColor2, {2}, false},
        {45, 45, "45", 0x82, {1}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value == Mute ? std::string("mutel") : std::to_string(step.value));
        if (step.value == Mute)
            w.mutel.Click();
        else
            w.Volumesl.put(sylvane_slider::Value, int16_t(step.value));
        EXPECT_EQ(w.player.settings().volume(), step.volume);
        EXPECT_EQ(w.vl.Caption(), step.caption);
        EXPECT_EQ(w.VolText, step.caption);
        EXPECT_EQ(w.vl.ForeColor(), step.colour);
        std::set<int> visible;
        for (auto& icon : w.Image3)
            if (icon.Visible()) visible.insert(icon.Index());
        EXPECT_EQ(visible, step.icons);
        EXPECT_EQ(w.player.settings().mute(), step.muted);
    }
}

TEST_F(PlayerWindowTest, AChangeWithoutANewValueRunsOnlyTheSlidersHandler) {
    auto& w = forms::the<Tafm>();
    w.Volumesl.put(sylvane_slider::Value, int16_t(50));
    // Mute by hand, then a colour change raises Change with the value unchanged: the label's
    // handler (which would unmute at 50) does not run.
    w.mutel.Click();
    ASSERT_TRUE(w.player.settings().mute());
    w.Volumesl.put(sylvane_slider::ForeColor2, com::Variant::fromColor(0x00FF00));
    EXPECT_TRUE(w.player.settings().mute());
    EXPECT_TRUE(w.Image3(0).Visible());
    EXPECT_EQ(w.vl.Caption(), "50");
}

}  // namespace
