// The panel at Load on the in-memory device: what each line shows from the card's levels, the
// lookups it makes, lines and devices that are missing, and the strips' places.
#include "panel_host.h"

#include "Nebular1_testing.h"
#include "mixer_lines.h"

#include <vector>

namespace {

using sys::MixerControlKind;
using namespace sys;

// The destination line that the panel reads for the Master volume, and for the Bass and Treble
// strips.
constexpr uint32_t Speakers = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;

// One starting card level and what each part of a strip shows for it: slider value, level box,
// value box, percent box and LED.
struct StartCase {
    uint32_t level;
    int32_t sliderValue;
    const char* valueBox;
    const char* percentBox;
    int16_t led;
};
// Google Test prints a case through this overload, so a failing case is named by its card level
// alone.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "level " << c.level; }

class StartLevel : public MixerPanelTest, public ::testing::WithParamInterface<StartCase> {};

// The Master (stereo) and the Wave line (stereo) as the card reports them at start.
TEST_P(StartLevel, ShowsTheLevelOnEveryPartOfTheStrip) {
    const StartCase& c = GetParam();
    // Master and Wave get the same level, so each case checks both stereo strips.
    card.setValues(Speakers, MixerControlKind::Volume, {c.level});
    card.setValues(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MixerControlKind::Volume, {c.level});
    MixerPanel& panel = loadPanel();

    for (int line : {0, 5}) {
        SCOPED_TRACE(line);
        // The slider runs inverted, at 65535 minus the level: 40000 gives 25535, 32768 gives
        // 32767, 65535 gives 0.
        EXPECT_EQ(panel.VolumeControl(line).Value(), c.sliderValue);
        EXPECT_EQ(panel.txtvolumecontrol(line).Text(), QString::number(c.level));
        // The value box holds level / 6553: 32768 / 6553 = 5.00045780558523, and 65535 / 6553 =
        // 10.0007630093087.
        EXPECT_EQ(panel.valueBox(line).Text(), c.valueBox);
        // The percent box follows level over 65535: 40000 gives 61.0 and 32768 gives 50.0, while
        // the ends show "100" and "0" without a decimal.
        EXPECT_EQ(panel.T0(line).Text(), c.percentBox);
        EXPECT_EQ(panel.ledOf(line).Value(), c.led);
        EXPECT_TRUE(panel.ledOf(line).Visible());
    }
    // A present card raises no message box.
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(card.writeCount(), 0);  // Load only reads
}

// Cases at full, about half, an uneven level and zero.
INSTANTIATE_TEST_SUITE_P(Levels, StartLevel,
                         ::testing::Values(StartCase{65535, 0, "10.0007630093087", "100", 100},
                                           StartCase{32768, 32767, "5.00045780558523", "50.0", 50},
                                           StartCase{40000, 25535, "6.10407446970853", "61.0", 61},
                                           StartCase{0, 65535, "0", "0", 0}));

TEST_F(MixerPanelTest, EveryLineButTheMicrophoneIsLookedUpInOrder) {
    std::vector<std::pair<uint32_t, uint32_t>> lookups;  // component type, control type
    uint32_t component = 0;
    // Each line-info call stores its component type, and the line-controls call that follows is
    // paired with it, so every lookup is recorded against its line.
    Nebular1::testing::WatchCalls watch({
        .lineInfo = [&](HMIXER, const MIXERLINE& line, uint32_t) { component = line.dwComponentType; },
        .lineControls = [&](HMIXER, const MIXERLINECONTROLS& c,
                            uint32_t) { lookups.emplace_back(component, c.dwControlType); },
    });
    MixerPanel& panel = loadPanel();

    constexpr uint32_t Volume = MIXERCONTROL_CONTROLTYPE_VOLUME;
    // The volume lines in the panel's order come first, then Bass and Treble on the speakers; no
    // microphone lookup appears.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {Speakers, Volume},
        {MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, Volume},
        {MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, Volume},
        {MIXERLINE_COMPONENTTYPE_SRC_UNDEFINED, Volume},  // AUX: 4096, not the auxiliary 4105
        {MIXERLINE_COMPONENTTYPE_SRC_TELEPHONE, Volume},
        {MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, Volume},
        {MIXERLINE_COMPONENTTYPE_SRC_PCSPEAKER, Volume},
        {MIXERLINE_COMPONENTTYPE_SRC_DIGITAL, Volume},
        {MIXERLINE_COMPONENTTYPE_SRC_LINE, Volume},
        {Speakers, MIXERCONTROL_CONTROLTYPE_BASS},
        {Speakers, MIXERCONTROL_CONTROLTYPE_TREBLE},
    };
    EXPECT_EQ(lookups, expected);
    // The AUX strip looks up the undefined source type, whose number is 4096.
    EXPECT_EQ(lookups[3].first, 4096u);

    for (int line = 0; line < mixer_panel::LineCount; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(panel.isAvailable(line), line != 3);
    }
    // The microphone keeps its design contents: its level is never read.
    EXPECT_EQ(panel.Text3.Text(), "32768");
    EXPECT_EQ(panel.txtvolumecontrol(3).Text(), "32768");
    EXPECT_EQ(panel.T0(3).Text(), "50.0");
    EXPECT_EQ(panel.Led3.Value(), 50);
}

// A line without its control takes the level of the line handled before it (Cd vol comes right
// after Wave); its strip is greyed, its slider, options, link box and balance slider hidden.
TEST_F(MixerPanelTest, LineWithoutItsControlIsMarkedAndCarriesThePreviousLevel) {
    // A Wave level, a missing CD line, a missing synthesizer volume and a telephone level together
    // set up two carried values.
    card.setValues(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MixerControlKind::Volume, {12345});
    card.removeLine(MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC);
    card.removeControl(MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MixerControlKind::Volume);
    card.setValues(MIXERLINE_COMPONENTTYPE_SRC_TELEPHONE, MixerControlKind::Volume, {1000});
    MixerPanel& panel = loadPanel();

    struct Missing {
        int line;
        const char* carried;
    };
    // Cd vol (1) comes right after Wave and so shows 12345; MIDI (7) comes right after the
    // telephone and shows 1000. Their sliders stand at 65535 minus that: 53190 and 64535.
    for (const Missing& m : {Missing{1, "12345"}, Missing{7, "1000"}}) {
        SCOPED_TRACE(m.line);
        EXPECT_FALSE(panel.isAvailable(m.line));
        EXPECT_EQ(panel.valueBox(m.line).Text(), "N/A");
        EXPECT_FALSE(panel.VolFrame(m.line).Enabled());
        EXPECT_FALSE(panel.VolumeControl(m.line).Visible());
        EXPECT_FALSE(panel.Picture11(m.line).Visible());
        EXPECT_FALSE(panel.SBMLink(m.line).Visible());
        EXPECT_FALSE(panel.BalanceControl(m.line).Visible());
        EXPECT_EQ(panel.txtvolumecontrol(m.line).Text(), m.carried);
        EXPECT_EQ(panel.VolumeControl(m.line).Value(), 65535 - QString(m.carried).toInt());
    }
    // MIDI has an LED line: hidden bar, "N/A" percent box.
    EXPECT_FALSE(panel.Led7.Visible());
    EXPECT_EQ(panel.T0(7).Text(), "N/A");
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(MixerPanelTest, MissingMasterGreysItsStripAndShowsZeroPercent) {
    // Only the Master volume goes; Bass and Treble on the same speakers line stay.
    card.removeControl(Speakers, MixerControlKind::Volume);
    MixerPanel& panel = loadPanel();

    // TXTVol is the Master's value box.
    EXPECT_EQ(panel.TXTVol.Text(), "N/A");
    EXPECT_FALSE(panel.VolFrame(0).Enabled());
    EXPECT_TRUE(panel.VolFrame(0).Visible());  // the strip stays in place
    EXPECT_FALSE(panel.VolumeControl(0).Visible());
    EXPECT_FALSE(panel.Led0.Visible());
    EXPECT_FALSE(panel.Picture11(0).Visible());
    EXPECT_FALSE(panel.BalanceControl(0).Visible());
    // Nothing was read before the Master: its level box took 0, and line 0 is not tested for
    // "N/A".
    EXPECT_EQ(panel.txtvolumecontrol(0).Text(), "0");
    EXPECT_EQ(panel.T0(0).Text(), "0");
    // The lines after it read their own levels.
    EXPECT_EQ(panel.Text5.Text(), "5.00045780558523");
}

TEST_F(MixerPanelTest, MissingToneControlsKeepTheirBalanceSliders) {
    card.removeControl(Speakers, MixerControlKind::Treble);
    card.removeControl(Speakers, MixerControlKind::Bass);
    MixerPanel& panel = loadPanel();

    for (int line : {10, 11}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(panel.valueBox(line).Text(), "N/A");
        EXPECT_EQ(panel.T0(line).Text(), "N/A");
        EXPECT_FALSE(panel.VolFrame(line).Enabled());
        EXPECT_FALSE(panel.VolumeControl(line).Visible());
        EXPECT_FALSE(panel.ledOf(line).Visible());
        EXPECT_TRUE(panel.BalanceControl(line).Visible());
    }
}

TEST_F(MixerPanelTest, FailedReadShowsMinusOneOverTheDivisorAndKeepsTheDesign) {
    // The Wave volume control is still found, but every read of it fails.
    card.setRejecting(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MixerControlKind::Volume, true);
    card.setValues(MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, MixerControlKind::Volume, {20000});
    MixerPanel& panel = loadPanel();

    EXPECT_TRUE(panel.isAvailable(5));  // found, only its read failed
    // The value box shows -1 / 6553 = -0.000152601861742713, while the level box, slider and
    // percent box keep their design values 32768 and 50.0.
    EXPECT_EQ(panel.Text5.Text(), "-0.000152601861742713");
    EXPECT_EQ(panel.txtvolumecontrol(5).Text(), "32768");
    EXPECT_EQ(panel.VolumeControl(5).Value(), 32768);
    EXPECT_EQ(panel.T0(5).Text(), "50.0");
    // The next line reads its own level again.
    EXPECT_EQ(panel.txtvolumecontrol(1).Text(), "20000");
}

TEST_F(MixerPanelTest, NoMixerShowsTheMessageOnceAndKeepsTheDesignState) {
    card.setPresent(false);
    MixerPanel& panel = loadPanel();
    // Ticks after Load add no further message: the count stays at one.
    clock.advanceTicks(5);

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt,
              "Couldn't open the mixer please check if a audio mixer is installed then retry.");
    EXPECT_EQ(boxes.calls()[0].flags, 0);
    EXPECT_EQ(boxes.calls()[0].caption, "TUNEWELL");
    // The handle stays 0 when the open fails.
    EXPECT_EQ(panel.hMixer, 0u);

    for (int line = 0; line < mixer_panel::LineCount; ++line) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(panel.isAvailable(line));
        // Every line keeps its design contents, 32768; the Master slider's design value is 0, the
        // others' 32768.
        EXPECT_EQ(panel.txtvolumecontrol(line).Text(), "32768");
        EXPECT_EQ(panel.valueBox(line).Text(), "32768");
        EXPECT_EQ(panel.VolumeControl(line).Value(), line == 0 ? 0 : 32768);
        EXPECT_TRUE(panel.VolFrame(line).Enabled());
    }
    for (int line : mixer_panel::LedLines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(panel.ledOf(line).Value(), 50);
        EXPECT_EQ(panel.T0(line).Text(), "50.0");
    }

    // A second window shows the message at its own Load.
    forms::the<PanelHost<1>>();
    // Loading a second window raises a second message: the message belongs to each Load, not to
    // the program.
    EXPECT_EQ(boxes.calls().size(), 2u);
}

TEST_F(MixerPanelTest, EachWindowOpensItsOwnMixer) {
    // loadPanel loads the first window; forms::the on PanelHost<1> loads a second one with its own
    // panel.
    MixerPanel& first = loadPanel();
    MixerPanel& second = forms::the<PanelHost<1>>().mixer;
    EXPECT_NE(first.hMixer, 0u);
    EXPECT_NE(second.hMixer, 0u);
    // Both opens succeed and give different handles.
    EXPECT_NE(first.hMixer, second.hMixer);
    // The second window reads the card's Master at 32768 on its own, shown as 32768 / 6553.
    EXPECT_EQ(second.TXTVol.Text(), "5.00045780558523");
}

// Where a strip lies in twips, what it says, and whether it is shown and has an options picture.
struct StripCase {
    int line;
    const char* caption;
    const char* toolTip;
    double left;
    double height;
    bool shown;
    bool hasOptions;
};

// The strips in twips inside `f1`: the seven shown ones left to right, the five hidden ones.
TEST_F(MixerPanelTest, StripsLieWhereTheWindowDescriptionPutsThem) {
    MixerPanel& panel = forms::the<TestWindow>().mixer;
    // A left of -1 marks a hidden strip, whose left is never compared.
    const StripCase strips[] = {
        {11, " Bass", "Bass", 0, 3165, true, false},
        {10, "Treble", "Treble", 720, 3165, true, false},
        {0, "Master", "Main volume", 1455, 3285, true, true},
        {5, "Wave", "Wave Volume", 2160, 3285, true, true},
        {2, "Line In", "Line In", 2880, 3285, true, true},
        {3, "Mic", "Mic Volume", 3600, 3285, true, true},
        {7, "MIDI", "Midi", 4320, 3285, true, true},
        {1, "Cd vol", "", -1, 3285, false, true},
        {4, "AUX", "", -1, 3285, false, true},
        {6, "TAD", "", -1, 3285, false, true},
        {8, "I25in", "", -1, 3285, false, true},
        {9, "Pc spk", "", -1, 3285, false, true},
    };
    for (const StripCase& s : strips) {
        SCOPED_TRACE(s.caption);
        const forms::Frame& strip = panel.VolFrame(s.line);
        EXPECT_EQ(strip.Caption(), s.caption);
        EXPECT_EQ(strip.ToolTipText(), s.toolTip);
        EXPECT_EQ(strip.Visible(), s.shown);
        EXPECT_EQ(strip.Top(), 0);
        EXPECT_EQ(strip.Width(), 705);
        EXPECT_EQ(strip.Height(), s.height);
        if (s.shown) {
            EXPECT_EQ(strip.Left(), s.left);
        }
        // The options picture exists on every line but Bass and Treble; the percent box exists
        // only on shown strips.
        EXPECT_EQ(panel.Picture11.exists(s.line), s.hasOptions);
        EXPECT_EQ(panel.T0.exists(s.line), s.shown);
    }
    // The Master's slider, balance slider and LED; the Bass's LED lies horizontally.
    EXPECT_EQ(panel.VolumeControl(0).twipsRect().height, 2355);
    EXPECT_EQ(panel.BalanceControl(0).Top(), 3000);
    EXPECT_EQ(panel.Led0.Orientation(), 1);
    EXPECT_EQ(panel.Led0.ZoneYellow(), 60);
    EXPECT_EQ(panel.Led11.Orientation(), 0);
    EXPECT_EQ(panel.Led11.ZoneYellow(), 70);
    EXPECT_EQ(panel.Led11.ZoneRed(), 90);
    EXPECT_EQ(panel.Led11.Height(), 2415);

    // The VU meter and the hidden parts.
    EXPECT_EQ(panel.Frame1.Caption(), "VU Meter");
    EXPECT_EQ(panel.Frame1.Left(), 5040);
    EXPECT_EQ(panel.Frame1.Width(), 960);
    EXPECT_EQ(panel.Frame1.Height(), 3255);
    EXPECT_EQ(panel.ProgressBar1.Value(), 0);
    EXPECT_EQ(panel.ProgressBar2.Orientation(), comctl::ProgressBar::Vertical);
    EXPECT_EQ(panel.VuLeftLevel.Text(), "32768");
    EXPECT_EQ(panel.VuRightLevel.Text(), "32768");
    EXPECT_FALSE(panel.MasterFrame.Visible());
    for (int line = 0; line <= 9; ++line) EXPECT_FALSE(panel.SBMLink(line).Visible()) << line;
    for (int line = 0; line < mixer_panel::LineCount; ++line)
        EXPECT_FALSE(panel.txtvolumecontrol(line).Visible()) << line;
}

}  // namespace
