// The mixer calls against a real device: ALSA `default` reaching a PulseAudio null sink.
#include "mixer_test_helpers.h"
#include "pulse_server.h"
#include "system/mixer/mixer.h"
#include "test_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <gtest/gtest.h>

#include <alsa/asoundlib.h>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

using namespace sys;
using namespace mixer_test;

// The fixture starts a private PulseAudio server and skips the test if it cannot. It then opens
// mixer 0 and finds the speaker destination's volume and mute controls that each test uses.
class AlsaMixer : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<PulseServer>();
        // When the test is skipped here, mixer stays 0, so TearDown only drops the server.
        if (!server->started()) GTEST_SKIP() << "PulseAudio cannot start here: " << server->whyNot().toStdString();
        ASSERT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NOERROR);
        ASSERT_EQ(findControl(mixer, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, volume),
                  MMSYSERR_NOERROR);
        ASSERT_EQ(findControl(mixer, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, mute),
                  MMSYSERR_NOERROR);
    }
    void TearDown() override {
        // mixer is 0 if SetUp stopped before opening, so only a real handle is closed. The server
        // is dropped after the mixer.
        if (mixer) mixerClose(mixer);
        server.reset();
    }

    // The sink's channel volumes as PulseAudio reports them.
    std::vector<long> sinkVolumes() const {
        std::vector<long> out;
        const QString text = server->pactl({"get-sink-volume", "nullsink"});
        // Picks up each front-left and front-right number in pactl's output, in the order printed.
        // The pattern is static, so it is built once.
        static const QRegularExpression channel("front-(?:left|right): (\\d+)");
        for (auto it = channel.globalMatch(text); it.hasNext();) out.push_back(it.next().captured(1).toLong());
        return out;
    }

    std::unique_ptr<PulseServer> server;
    HMIXER mixer = 0;
    MIXERCONTROL volume{};
    MIXERCONTROL mute{};
};

TEST_F(AlsaMixer, StereoWriteReachesTheSinkAndReadsBack) {
    ASSERT_EQ(setValues(mixer, volume, {30000, 65535}), MMSYSERR_NOERROR);
    EXPECT_EQ(getValues(mixer, volume, 2), (std::vector<uint32_t>{30000, 65535}));
    // A one-channel read answers the louder side, 65535.
    EXPECT_EQ(getValues(mixer, volume, 1), (std::vector<uint32_t>{65535}));
    // 30000 passes through unchanged, while the mixer's top value 65535 lands on the sink as
    // 65536.
    EXPECT_EQ(sinkVolumes(), (std::vector<long>{30000, 65536}));  // PulseAudio's full scale is 65536

    ASSERT_EQ(setValues(mixer, volume, {12345}), MMSYSERR_NOERROR);
    EXPECT_EQ(getValues(mixer, volume, 2), (std::vector<uint32_t>{12345, 12345}));
    EXPECT_EQ(sinkVolumes(), (std::vector<long>{12345, 12345}));
}

TEST_F(AlsaMixer, MuteRoundTrip) {
    ASSERT_EQ(setValues(mixer, mute, {1}), MMSYSERR_NOERROR);
    EXPECT_EQ(getValues(mixer, mute, 1), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(server->pactl({"get-sink-mute", "nullsink"}).contains("Mute: yes"));

    ASSERT_EQ(setValues(mixer, mute, {0}), MMSYSERR_NOERROR);
    EXPECT_EQ(getValues(mixer, mute, 1), (std::vector<uint32_t>{0}));
    EXPECT_TRUE(server->pactl({"get-sink-mute", "nullsink"}).contains("Mute: no"));
}

TEST_F(AlsaMixer, ChangesMadeElsewhereAreRead) {
    ASSERT_FALSE(server->pactl({"set-sink-volume", "nullsink", "20000", "40000"}).isNull());
    std::vector<uint32_t> seen;
    // Polls up to 250 times with 20 ms between tries, about 5 seconds, for the outside change to
    // show up.
    for (int attempt = 0; attempt < 250; ++attempt) {  // the change arrives as an event, soon
        seen = getValues(mixer, volume, 2);
        if (seen == std::vector<uint32_t>{20000, 39999}) break;
        QThread::msleep(20);
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{20000, 39999}));  // 40000 of 65536 is 39999.4 of 65535
}

TEST_F(AlsaMixer, OnlyTheLinesTheDeviceHasAreFound) {
    MIXERCONTROL control{};
    EXPECT_EQ(findControl(mixer, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_VOLUME, control),
              MIXERR_INVALLINE);
    EXPECT_EQ(findControl(mixer, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_BASS, control),
              MIXERR_INVALCONTROL);
    MIXERLINE line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    ASSERT_EQ(mixerGetLineInfoA(mixer, &line, MIXER_GETLINEINFOF_COMPONENTTYPE), MMSYSERR_NOERROR);
    EXPECT_EQ(line.cChannels, 2u);
    EXPECT_STREQ(line.szName, "Master");
}

// Captures what the process writes to stderr while it lives.
class StderrCapture {
public:
    StderrCapture() {
        file_.open();
        saved_ = dup(2);
        // Keeps a duplicate of descriptor 2 to restore later, then points descriptor 2 at the
        // temporary file so anything written to stderr, including by ALSA, lands there.
        dup2(file_.handle(), 2);
    }
    QByteArray finish() {
        // stdio's buffer is flushed before swapping back; otherwise text still pending would reach
        // the real stderr instead of the file.
        fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        QFile read(file_.fileName());
        read.open(QIODevice::ReadOnly);
        return read.readAll();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

TEST(AlsaMixerWithoutDevice, OpenFailsQuietly) {
    QFile cards("/proc/asound/cards");
    // Runs only when the cards list cannot be read or reports no soundcards.
    if (cards.open(QIODevice::ReadOnly) && !cards.readAll().contains("no soundcards"))
        GTEST_SKIP() << "this machine has a sound card";
    ::setenv("PULSE_SERVER", "unix:/nonexistent/tunewell-test-socket", 1);
    // Points PulseAudio at a socket that does not exist and drops ALSA's cached configuration, so
    // the next open reads it again under this setting.
    snd_config_update_free_global();

    StderrCapture capture;
    HMIXER mixer = 0;
    const MMRESULT result = mixerOpen(&mixer, 0, 0, 0, 0);
    const QByteArray chatter = capture.finish();
    ::unsetenv("PULSE_SERVER");
    // The environment is restored and the cache dropped again, so later ALSA use does not keep the
    // unreachable server.
    snd_config_update_free_global();

    EXPECT_EQ(result, MMSYSERR_BADDEVICEID);
    EXPECT_EQ(mixer, 0u);
    // Opening must fail without ALSA's library messages reaching stderr; whatever was captured is
    // printed on failure.
    EXPECT_FALSE(chatter.contains("ALSA lib")) << chatter.toStdString();
}

}  // namespace
