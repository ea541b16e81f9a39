// The panel on a real device: ALSA's `default` reaching a private PulseAudio server's null sink,
// whose volume and mute pactl reports.
#include "../../platform/system/pulse_server.h"
#include "MixerPanel.h"
#include "forms/forms.h"
#include "mixer_lines.h"
#include "system/mixer/mixer.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSlider>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A window that hosts the panel as the player windows do: frame f1 holds the strips and timer
// ctrlled drives the LEDs, and since members are built in declaration order both exist before
// mixer takes them.
class SinkWindow : public forms::Form {
public:
    forms::Frame f1{this, {.left = 0, .top = 4440, .width = 6015, .height = 3375}, QStringLiteral("Frame1")};
    forms::Timer ctrlled{this, 1, true};
    MixerPanel mixer{f1, ctrlled};

    SinkWindow() {
        setClientSize(6015, 7815);
        // Load makes the panel's calls in a fixed order: open the panel, switch the LED timer on,
        // then fill the percent boxes.
        Load = [this] {
            mixer.InitMixerPanel();
            ctrlled.setEnabled(true);
            mixer.RefreshPercentBoxes();
        };
    }
    // The program never closes a window's mixer; a test lets go of it before its server goes.
    ~SinkWindow() override {
        // A zero handle is skipped, so only a handle the panel holds is closed.
        if (mixer.hMixer) sys::mixerClose(mixer.hMixer);
    }
};

// Setting the value through Qt emits the slider's change signal as a drag would, so the panel's
// handler runs; setting the value it already has emits nothing.
void userMoves(comctl::Slider& slider, int value) { static_cast<QSlider*>(slider.widget())->setValue(value); }
void userClicks(forms::OptionButton& option) { static_cast<QAbstractButton*>(option.widget())->click(); }

class NullSinkPanel : public ::testing::Test {
protected:
    // Each test gets its own PulseAudio server, and where none can start the test is skipped
    // rather than failed.
    void SetUp() override {
        server = std::make_unique<PulseServer>();
        if (!server->started()) GTEST_SKIP() << "PulseAudio cannot start here: " << server->whyNot().toStdString();
    }
    // Windows are destroyed and pending events processed first, so ~SinkWindow closes the mixer
    // handle before reset stops the server it talks to.
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
        server.reset();
    }

    // forms::the creates the window on first use, running Load, and one tick lets the LED timer
    // fire once.
    MixerPanel& loadPanel() {
        MixerPanel& panel = forms::the<SinkWindow>().mixer;
        clock.advanceTicks(1);
        return panel;
    }

    // The sink's left and right volume as PulseAudio reports them (its full scale is 65536).
    std::vector<long> sinkVolumes() const {
        std::vector<long> out;
        const QString text = server->pactl({"get-sink-volume", "nullsink"});
        static const QRegularExpression channel("front-(?:left|right): (\\d+)");
        for (auto it = channel.globalMatch(text); it.hasNext();) out.push_back(it.next().captured(1).toLong());
        return out;
    }
    bool sinkMuted() const { return server->pactl({"get-sink-mute", "nullsink"}).contains("Mute: yes"); }

    // Held by pointer so TearDown can stop the server after the windows are gone.
    std::unique_ptr<PulseServer> server;
    // Timers fire only when the test advances this clock.
    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
};

TEST_F(NullSinkPanel, ShowsTheSinksVolumeAndOnlyTheLinesItHas) {
    ASSERT_FALSE(server->pactl({"set-sink-volume", "nullsink", "65536"}).isNull());
    MixerPanel& panel = loadPanel();

    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_NE(panel.hMixer, 0u);
    EXPECT_TRUE(panel.isAvailable(0));
    // The volume slider runs inverted, so full level stands at position 0.
    EXPECT_EQ(panel.VolumeControl(0).Value(), 0);
    EXPECT_EQ(panel.TXTVol.Text(), "10.0007630093087");
    EXPECT_EQ(panel.T0(0).Text(), "100");
    EXPECT_EQ(panel.Led0.Value(), 100);
    // The sink has a Master and nothing else the panel looks for.
    for (int line : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(panel.isAvailable(line));
        EXPECT_EQ(panel.valueBox(line).Text(), "N/A");
        EXPECT_FALSE(panel.VolFrame(line).Enabled());
    }
    // Only these lines' T0 boxes are checked for N/A.
    for (int line : {2, 5, 7, 10, 11}) EXPECT_EQ(panel.T0(line).Text(), "N/A") << line;
}

TEST_F(NullSinkPanel, MasterVolumeAndBalanceSetTheSinksChannels) {
    MixerPanel& panel = loadPanel();

    // Position 65535 - 30000 asks for level 30000, written to both channels.
    userMoves(panel.VolumeControl(0), 65535 - 30000);
    EXPECT_EQ(sinkVolumes(), (std::vector<long>{30000, 30000}));
    // Balance -50 keeps the left at the level and halves the right: 30000 * 0.5 = 15000; balance
    // 100 silences the left instead.
    userMoves(panel.BalanceControl(0), -50);
    EXPECT_EQ(sinkVolumes(), (std::vector<long>{30000, 15000}));
    userMoves(panel.BalanceControl(0), 100);
    EXPECT_EQ(sinkVolumes(), (std::vector<long>{0, 30000}));
    userMoves(panel.VolumeControl(0), 0);  // full level keeps the balance
    // The sink reports its full scale 65536 for the panel's top level.
    EXPECT_EQ(sinkVolumes(), (std::vector<long>{0, 65536}));
    EXPECT_EQ(panel.T0(0).Text(), "100");
}

TEST_F(NullSinkPanel, MuteAndUnmuteToggleTheSinksMute) {
    MixerPanel& panel = loadPanel();
    ASSERT_FALSE(sinkMuted());

    // MuteOff is the option that mutes and MuteOn the one that unmutes, as the sink's state after
    // each click shows.
    userClicks(panel.MuteOff(0));
    EXPECT_TRUE(sinkMuted());
    userClicks(panel.MuteOn(0));
    EXPECT_FALSE(sinkMuted());
}

}  // namespace
