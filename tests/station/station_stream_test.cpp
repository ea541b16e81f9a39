// The loopback radio itself: the Tamil rows it serves reach it by their own host names, ports and
// paths and play in the station player; the rows it leaves unserved fail without a sound.
#include "media/media_testing.h"
#include "media/windows_media_player.h"
#include "private_network.h"
#include "station_hosts.h"
#include "station_streams.h"

#include <gtest/gtest.h>

namespace {

using station_testing::tamilRow;
using station_testing::waitFor;

TEST(StationStreams, ServedRowsPlayAndTheOthersEndStopped) {
    if (!station_testing::privateHostsProblem().isEmpty())
        GTEST_SKIP() << station_testing::privateHostsProblem().toStdString();
    QString reason;
    if (!station_testing::enterPrivateNetwork(&reason)) GTEST_SKIP() << reason.toStdString();
    testing_support::StreamServer server(station_testing::tamilStreamSetup());
    ASSERT_TRUE(server.start(&reason)) << reason.toStdString();
    media::testing::setAudioOutput("null");

    const struct {
        const char* button;
        int endState;
    } rows[] = {
        {"s42", media::wmppsPlaying},                                // a stream at a path of port 80
        {"s1", media::wmppsPlaying},                                 // an .asx that names the mount
        {"S17", media::wmppsPlaying},                                // an address that ends at its port
        {"s27", media::wmppsPlaying}, {"S19", media::wmppsStopped},  // nothing listens on 8006
        {"S21", media::wmppsStopped},                                // rtsp: nothing answers
        {"s5", media::wmppsStopped},                                 // mms: the server knows no such stream
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        media::WindowsMediaPlayer player;
        player.setURL(QString(tamilRow(row.button).StreamUrl));
        EXPECT_TRUE(waitFor([&] { return player.playState() == row.endState; }, 20000)) << player.playState();
    }
    media::testing::setAudioOutput({});
}

}  // namespace
