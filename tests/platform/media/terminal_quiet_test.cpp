// Started from a terminal, the program prints nothing while it plays: libmpv's outputs as the
// program tries them must reach a working sound server without any of them complaining first.
#include "../system/pulse_server.h"
#include "loopback_http_server.h"
#include "media/media_testing.h"
#include "media/windows_media_player.h"
#include "media_test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

using namespace media;
using media_testing::readFixture;
using media_testing::waitFor;
using testing_support::HttpRoute;
using testing_support::LoopbackHttpServer;

namespace {

// Everything written to the process's standard error (by any library, on any thread) while it
// lives goes into a file instead of the terminal.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

TEST(TerminalQuiet, AStationPlayingThroughTheProgramsOutputsPrintsNothing) {
    PulseServer pulse;
    ASSERT_TRUE(pulse.started()) << qPrintable(pulse.whyNot());
    media::testing::setAudioOutput({});  // the program's own list, not the tests' silence
    LoopbackHttpServer server;
    HttpRoute stream;
    stream.contentType = "audio/mpeg";
    stream.body = readFixture("loop.mp3");
    stream.endless = true;
    server.setRoute("/stream.mp3", stream);

    QByteArray printed;
    {
        StandardErrorCapture capture;
        {
            WindowsMediaPlayer player;
            player.setURL(server.url("/stream.mp3"));
            EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
            // The sound goes to the null sink, not to silence.
            EXPECT_TRUE(waitFor([&] {
                return pulse.pactl({"list", "short", "sink-inputs"}).contains(QLatin1String("protocol-native"));
            }));
            player.controls().stop();
        }
        printed = capture.text();
    }
    EXPECT_EQ(printed, QByteArray());
}

}  // namespace
