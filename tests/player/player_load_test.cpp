// The player window's Load: what it prepares and in which order, whether the window is shown or
// only loaded for another window's icon read, and where the first ticks leave it.
#include "Tafm.h"
#include "player_fixture.h"
#include "station_window.h"
#include "sylvane_slider.h"

namespace {

// The Tamil window's description and Load, with the component steps that are not ours to test
// replaced by notes of what the window looked like when Load reached them.
class RecordingWindow : public StationWindow {
public:
    RecordingWindow() : StationWindow(PlayerWindowSwitches{}) {
        // Each size change notes the size and what the percent label shows by then.
        Resize = [this] {
            steps << QStringLiteral("Resize %1 x %2, vl %3").arg(Width()).arg(Height()).arg(vl.Caption());
        };
    }

    QStringList steps;
    bool closeRemovedBeforeMixer = false;
    bool iconAnimationBeforeMixer = false;
    bool volumeUnsetAtMixer = false;
    QString captionAtPercentBoxes;
    rt::OleColor colourAtPercentBoxes = 0;
    int playerVolumeAtPercentBoxes = -1;
    bool playerMutedAtPercentBoxes = true;
    bool anyIconAtPercentBoxes = true;
    bool keyPreviewAtPercentBoxes = false;
    bool ledTimerAtPercentBoxes = false;
    bool activityFileAtPercentBoxes = false;

protected:
    void InitMixerPanel() override {
        steps << "InitMixerPanel";
        closeRemovedBeforeMixer = !closeCommandAvailable();
        iconAnimationBeforeMixer = icntimer.Enabled() && icntimer.Interval() == 1 && IconRising;
        volumeUnsetAtMixer = vl.Caption().isEmpty();  // the volume comes after the mixer
    }
    void RefreshPercentBoxes() override {
        steps << "RefreshPercentBoxes";
        captionAtPercentBoxes = vl.Caption();
        colourAtPercentBoxes = vl.ForeColor();
        playerVolumeAtPercentBoxes = player.settings().volume();
        playerMutedAtPercentBoxes = player.settings().mute();
        anyIconAtPercentBoxes = false;
        for (auto& icon : Image3) anyIconAtPercentBoxes |= icon.Visible();
        keyPreviewAtPercentBoxes = KeyPreview();
        ledTimerAtPercentBoxes = ctrlled.Enabled();
        activityFileAtPercentBoxes = pstate.FileName() == rt::appPath() + "/img/play.gif";
    }
    void SwitchTagButtonsOff() override { steps << "SwitchTagButtonsOff"; }
};

TEST_F(PlayerWindowTest, LoadRunsItsStepsInOrderBeforeTheWindowIsShown) {
    QStringList order;
    windows.forward.hideRegionChooser = [&] { order << "hideRegionChooser"; };
    auto& w = forms::the<RecordingWindow>();
    order += w.steps;

    // Chooser first, then the mixer, the volume, the size (height, then width), the percent
    // boxes and last the tag panel's buttons.
    ASSERT_EQ(order.size(), 6) << order.join(" | ").toStdString();
    EXPECT_EQ(order[0], "hideRegionChooser");
    EXPECT_EQ(order[1], "InitMixerPanel");
    // The height changes first, the width still the stored one (client 20010 and the frame's
    // two sides of 3 pixels).
    EXPECT_EQ(order[2], "Resize 20100 x 4800, vl 100");
    EXPECT_EQ(order[3], "Resize 12840 x 4800, vl 100");
    EXPECT_EQ(order[4], "RefreshPercentBoxes");
    EXPECT_EQ(order[5], "SwitchTagButtonsOff");

    EXPECT_TRUE(w.closeRemovedBeforeMixer);
    EXPECT_TRUE(w.iconAnimationBeforeMixer);
    EXPECT_TRUE(w.volumeUnsetAtMixer);
    // The slider took 2000 as its maximum, 100: full volume in red, no icon, not muted.
    EXPECT_EQ(w.captionAtPercentBoxes, "100");
    EXPECT_EQ(w.colourAtPercentBoxes, 0x000000FFu);
    EXPECT_EQ(w.playerVolumeAtPercentBoxes, 100);
    EXPECT_FALSE(w.playerMutedAtPercentBoxes);
    EXPECT_FALSE(w.anyIconAtPercentBoxes);
    EXPECT_TRUE(w.keyPreviewAtPercentBoxes);
    EXPECT_TRUE(w.ledTimerAtPercentBoxes);
    EXPECT_TRUE(w.activityFileAtPercentBoxes);
    EXPECT_FALSE(w.Visible());
}

TEST_F(PlayerWindowTest, LoadingTheTamilWindowHiddenRunsTheWholeLoad) {
    // What another window's icon read does: a reference loads it without showing it.
    forms::Picture icon = forms::the<Tafm>().Icon();
    auto& w = forms::the<Tafm>();
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(windows.calls, QStringList{"hideRegionChooser"});
    EXPECT_FALSE(w.closeCommandAvailable());
    EXPECT_EQ(w.Picture1.BackColor(), 0x0000FFFFu);
    EXPECT_TRUE(w.icntimer.Enabled());
    EXPECT_EQ(w.Volumesl.get(sylvane_slider::Value).toInt32(), 100);
    EXPECT_EQ(w.player.settings().volume(), 100);
    EXPECT_EQ(w.vl.Caption(), "100");
    EXPECT_TRUE(w.KeyPreview());
    EXPECT_TRUE(w.ctrlled.Enabled());
    EXPECT_EQ(w.Height(), 4800);
    EXPECT_EQ(w.Width(), 12840);  // 12841 twips held as whole pixels
    EXPECT_TRUE(boxes.calls().empty());

    // Its timers run while it stays hidden: within two ticks it is narrow and short.
    clock.advanceTicks(2);
    EXPECT_FALSE(w.Visible());
    EXPECT_LT(w.Height(), 4800);
    EXPECT_LE(w.Width(), 12885);
    EXPECT_FALSE(w.hei1.Enabled());
    EXPECT_FALSE(w.Timer2.Enabled());
    EXPECT_EQ(w.file.Height(), 4380);
}

TEST_F(PlayerWindowTest, TheFirstTwoTicksLeaveTheWindowNarrowAndShort) {
    auto& w = forms::the<Tafm>();
    w.Show();
    EXPECT_EQ(w.file.Height(), 7815);  // as stored, until the first tick
    EXPECT_TRUE(w.hei1.Enabled());
    EXPECT_TRUE(w.Timer2.Enabled());
    clock.advanceTicks(2);
    EXPECT_FALSE(w.hei1.Enabled());
    EXPECT_FALSE(w.Timer2.Enabled());
    EXPECT_FALSE(w.hei2.Enabled());
    EXPECT_FALSE(w.Timer3.Enabled());
    EXPECT_EQ(w.file.Height(), 4380);
    EXPECT_LT(w.Height(), 4800);  // one step under: the next Label2 click grows it
    EXPECT_GT(w.Height(), 4800 - 20);
    EXPECT_LE(w.Width(), 12885);
    EXPECT_TRUE(w.Label6.Enabled());
    EXPECT_FALSE(w.Label7.Enabled());
    EXPECT_FALSE(w.pls.Visible());
    EXPECT_TRUE(w.Label2.ToolTipText().isEmpty());
}

}  // namespace
