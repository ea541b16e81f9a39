// The panel after Load on the in-memory device: the volume and balance steps, the percent boxes,
// the LED step and the mute options, driven as the user drives them.
#include "panel_host.h"

#include <vector>

namespace {

using sys::MixerControlKind;
using namespace sys;

constexpr uint32_t Speakers = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
constexpr uint32_t WaveOut = MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT;
constexpr uint32_t Microphone = MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE;

using Values = std::vector<uint32_t>;

TEST_F(MixerPanelTest, VolumeStepWritesTheLevelAndRefreshesEveryBox) {
    MixerPanel& panel = loadPanel();
    userMoves(panel.VolumeControl(0), 25535);  // the Master to level 40000

    EXPECT_EQ(panel.Vol, 40000);
    EXPECT_EQ(panel.txtvolumecontrol(0).Text(), "40000");
    EXPECT_EQ(panel.TXTVol.Text(), "6.10407446970853");
    EXPECT_EQ(card.values(Speakers, MixerControlKind::Volume), (Values{40000, 40000}));
    EXPECT_EQ(panel.T0(0).Text(), "61.0");
    EXPECT_EQ(panel.Led0.Value(), 50);  // until the next tick
    clock.advanceTicks(1);
    EXPECT_EQ(panel.Led0.Value(), 61);

    // A volume move keeps the line's balance.
    userMoves(panel.BalanceControl(5), -50);
    userMoves(panel.VolumeControl(5), 65535 - 20000);
    EXPECT_EQ(card.values(WaveOut, MixerControlKind::Volume), (Values{20000, 10000}));
}

struct BalanceCase {
    uint32_t level;
    int balance;
    uint32_t left;
    uint32_t right;
};
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << "level " << c.level << ", balance " << c.balance; }

class Balance : public MixerPanelTest, public ::testing::WithParamInterface<BalanceCase> {};

// On the Wave line (stereo), the level read at Load and the balance slider moved by the user.
TEST_P(Balance, WritesBothChannelsRoundedHalfToEven) {
    const BalanceCase& c = GetParam();
    card.setValues(WaveOut, MixerControlKind::Volume, {c.level});
    MixerPanel& panel = loadPanel();
    userMoves(panel.BalanceControl(5), c.balance);

    EXPECT_EQ(card.values(WaveOut, MixerControlKind::Volume), (Values{c.left, c.right}));
    EXPECT_EQ(panel.LeftValue, int32_t(c.left));
    EXPECT_EQ(panel.RightValue, int32_t(c.right));
    EXPECT_EQ(panel.txtvolumecontrol(5).Text(), QString::number(c.level));  // the level stays
}

INSTANTIATE_TEST_SUITE_P(Cases, Balance,
                         ::testing::Values(BalanceCase{40000, -50, 40000, 20000}, BalanceCase{40000, 100, 0, 40000},
                                           BalanceCase{40000, -100, 40000, 0}, BalanceCase{5, -50, 5, 2},
                                           BalanceCase{7, -50, 7, 4}, BalanceCase{5, 50, 2, 5},
                                           BalanceCase{40000, 5, 38000, 40000}));

// The centre needs a move away and back: a balance "move" to where it stands is no move.
TEST_F(MixerPanelTest, CentredBalanceGivesBothChannelsTheLevel) {
    card.setValues(WaveOut, MixerControlKind::Volume, {40000});
    MixerPanel& panel = loadPanel();
    userMoves(panel.BalanceControl(5), 10);
    userMoves(panel.BalanceControl(5), 0);
    EXPECT_EQ(card.values(WaveOut, MixerControlKind::Volume), (Values{40000, 40000}));
}

TEST_F(MixerPanelTest, ToneBalanceRewritesTheLevelAndNothingElse) {
    card.setValues(Speakers, MixerControlKind::Treble, {20000});
    card.setValues(Speakers, MixerControlKind::Bass, {30000});
    MixerPanel& panel = loadPanel();
    const Values volumeBefore = card.values(Speakers, MixerControlKind::Volume);

    userMoves(panel.BalanceControl(10), -50);
    EXPECT_EQ(card.writeCount(), 1);
    EXPECT_EQ(card.values(Speakers, MixerControlKind::Treble), (Values{20000}));
    userMoves(panel.BalanceControl(11), 100);
    EXPECT_EQ(card.writeCount(), 2);
    EXPECT_EQ(card.values(Speakers, MixerControlKind::Bass), (Values{30000}));

    EXPECT_EQ(card.values(Speakers, MixerControlKind::Volume), volumeBefore);
    EXPECT_EQ(panel.Text10.Text(), "3.05203723485427");
    EXPECT_EQ(panel.txtvolumecontrol(10).Text(), "20000");

    // Their volume sliders write the level on the one channel.
    userMoves(panel.VolumeControl(11), 65535 - 1000);
    EXPECT_EQ(card.values(Speakers, MixerControlKind::Bass), (Values{1000}));
}

TEST_F(MixerPanelTest, MicSliderMovesItsBoxesAndLedButNotTheCard) {
    MixerPanel& panel = loadPanel();
    userMoves(panel.VolumeControl(3), 65535 - 50000);
    userMoves(panel.BalanceControl(3), -30);
    clock.advanceTicks(1);

    EXPECT_EQ(panel.txtvolumecontrol(3).Text(), "50000");
    EXPECT_EQ(panel.Text3.Text(), "7.63009308713566");
    EXPECT_EQ(panel.T0(3).Text(), "76.2");
    EXPECT_EQ(panel.Led3.Value(), 76);
    EXPECT_EQ(card.writeCount(), 0);
    EXPECT_EQ(card.values(Microphone, MixerControlKind::Volume), (Values{32768}));

    // Its options act on the microphone's mute all the same.
    userClicks(panel.MuteOff(3));
    EXPECT_EQ(card.values(Microphone, MixerControlKind::Mute), (Values{1}));
    userClicks(panel.MuteOn(3));
    EXPECT_EQ(card.values(Microphone, MixerControlKind::Mute), (Values{0}));
}

TEST_F(MixerPanelTest, MuteOptionsWriteTheLinesMuteAndNeverReadIt) {
    card.setValues(Speakers, MixerControlKind::Mute, {1});  // muted before the window opened
    card.setValues(MIXERLINE_COMPONENTTYPE_SRC_UNDEFINED, MixerControlKind::Mute, {1});
    MixerPanel& panel = loadPanel();
    EXPECT_TRUE(panel.MuteOn(0).Value());  // "Unmute" selected whatever the card says

    struct Click {
        forms::OptionButton& option;
        uint32_t componentType;
        uint32_t muted;
    };
    const Click clicks[] = {
        {panel.MuteOff(5), WaveOut, 1},
        {panel.MuteOn(0), Speakers, 0},
        {panel.MuteOff(0), Speakers, 1},
        {panel.MuteOff(0), Speakers, 1},  // again: looked up and written again
        {panel.MuteOn(4), MIXERLINE_COMPONENTTYPE_SRC_UNDEFINED, 0},
    };
    int writes = 0;
    for (const Click& c : clicks) {
        userClicks(c.option);
        EXPECT_EQ(card.values(c.componentType, MixerControlKind::Mute), (Values{c.muted}));
        EXPECT_EQ(card.writeCount(), ++writes);
    }
    EXPECT_TRUE(panel.MuteOff(0).Value());
    EXPECT_FALSE(panel.MuteOn(0).Value());  // one group per strip
    EXPECT_EQ(panel.MuteControl.dwControlType, MIXERCONTROL_CONTROLTYPE_MUTE);
    EXPECT_EQ(panel.UnmuteControl.dwControlType, MIXERCONTROL_CONTROLTYPE_MUTE);
}

TEST_F(MixerPanelTest, MuteOptionsOfALineWithoutMuteWriteNothing) {
    card.removeControl(WaveOut, MixerControlKind::Mute);
    card.setValues(Speakers, MixerControlKind::Mute, {1});
    MixerPanel& panel = loadPanel();

    userClicks(panel.MuteOn(5));
    userClicks(panel.MuteOff(5));
    EXPECT_EQ(card.writeCount(), 0);
    EXPECT_EQ(card.values(Speakers, MixerControlKind::Mute), (Values{1}));
    EXPECT_EQ(card.values(Microphone, MixerControlKind::Mute), (Values{0}));
}

TEST_F(MixerPanelTest, RejectedWritesLeaveThePanelAsTheUserSetIt) {
    MixerPanel& panel = loadPanel();
    card.setRejecting(WaveOut, MixerControlKind::Volume, true);
    userMoves(panel.VolumeControl(5), 65535 - 1000);
    clock.advanceTicks(1);

    EXPECT_EQ(card.values(WaveOut, MixerControlKind::Volume), (Values{32768, 32768}));
    EXPECT_EQ(panel.txtvolumecontrol(5).Text(), "1000");
    EXPECT_EQ(panel.T0(5).Text(), "1.52");
    EXPECT_EQ(panel.Led5.Value(), 2);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(end.count(), 0);
}

TEST_F(MixerPanelTest, WithoutAMixerTheSlidersStillMoveTheBoxes) {
    card.setPresent(false);
    MixerPanel& panel = loadPanel();
    userMoves(panel.VolumeControl(5), 65535 - 20000);
    userMoves(panel.BalanceControl(0), 40);
    userClicks(panel.MuteOff(0));
    clock.advanceTicks(1);

    EXPECT_EQ(panel.txtvolumecontrol(5).Text(), "20000");
    EXPECT_EQ(panel.Text5.Text(), "3.05203723485427");
    EXPECT_EQ(panel.T0(5).Text(), "30.5");
    EXPECT_EQ(panel.Led5.Value(), 31);
    EXPECT_EQ(panel.LeftValue, 19661);    // 32768 * 0.6, computed all the same
    EXPECT_EQ(boxes.calls().size(), 1u);  // the message of Load, nothing more
    EXPECT_EQ(end.count(), 0);
}

// Every tick makes every assignment: a bar changed behind the panel's back is set again, and a
// line whose slider is hidden keeps its bar hidden.
TEST_F(MixerPanelTest, LedStepAssignsEveryBarOnEveryTick) {
    card.removeControl(MIXERLINE_COMPONENTTYPE_SRC_LINE, MixerControlKind::Volume);
    MixerPanel& panel = loadPanel();
    for (int line : mixer_panel::LedLines) {
        panel.ledOf(line).setValue(7);
        panel.ledOf(line).setVisible(line != 2);
    }
    panel.Led2.setVisible(true);
    clock.advanceTicks(1);

    for (int line : mixer_panel::LedLines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(panel.ledOf(line).Visible(), line != 2);
        if (line != 2) {
            EXPECT_EQ(panel.ledOf(line).Value(), 50);
        }
    }
}

}  // namespace
