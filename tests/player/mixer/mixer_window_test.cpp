// The mixer panel in the Tamil window: its frame `f1`, its Load steps and its LED timer.
#include "../player_fixture.h"
#include "Tafm.h"
#include "mixer_lines.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

// A user's click lands on the window, which hands it to whatever lies at that point: in every
// visible strip that is the "Unmute" option at its middle, which unmutes the line's card control.
TEST_F(PlayerWindowTest, UnmuteTakesAUsersClickAtItsMiddleOnEveryVisibleStrip) {
    auto& w = forms::the<Tafm>();
    MixerPanel& panel = w.mixer;
    w.setHeight(8100);  // tall: the mixer panel shows beneath the face
    w.Show();
    QWidget* window = w.widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    int strips = 0;
    for (const auto& line : mixer_panel::MixerLines) {
        if (!line.shownAtStart || line.index > mixer_panel::LastLineWithOptions) continue;
        ++strips;
        const int i = line.index;
        static_cast<QAbstractButton*>(panel.MuteOff(i).widget())->click();
        ASSERT_EQ(card.values(line.muteComponent, MixerControlKind::Mute), std::vector<uint32_t>{1}) << line.caption;

        QWidget* option = panel.MuteOn(i).widget();
        const QPoint middle = option->mapTo(window, option->rect().center());
        EXPECT_EQ(window->childAt(middle), option) << line.caption;
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
        EXPECT_TRUE(panel.MuteOn(i).Value()) << line.caption;
        EXPECT_EQ(card.values(line.muteComponent, MixerControlKind::Mute), std::vector<uint32_t>{0}) << line.caption;
    }
    EXPECT_EQ(strips, 5);  // Master, Wave, Line In, Mic, MIDI
}

}  // namespace
