#pragma once
// A live station on loopback for the player-window tests: an endless MP3 served at its bit rate,
// and a way to wait until a window's stream player plays it.
#include "loopback_http_server.h"
#include "media/media_testing.h"
#include "media/windows_media_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <functional>

namespace player_testing {

// Runs the event loop until `done` holds; a bound against a hang, not a speed claim.
inline bool waitFor(const std::function<bool()>& done, int seconds = 20) {
    QDeadlineTimer deadline(seconds * 1000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

class LiveStation {
public:
    LiveStation() {
        media::testing::setAudioOutput("null");
        testing_support::HttpRoute live;
        live.contentType = "audio/mpeg";
        QFile file(QStringLiteral(MEDIA_FIXTURE_DIR "/loop.mp3"));
        if (file.open(QIODevice::ReadOnly)) live.body = file.readAll();
        live.endless = true;
        server_.setRoute("/live", live);
    }
    // Hands the station to the player and waits until it plays (play state 3).
    bool playOn(media::WindowsMediaPlayer& player) {
        player.setURL(server_.url("/live"));
        return waitFor([&] { return player.playState() == 3; });
    }

private:
    testing_support::LoopbackHttpServer server_;
};

}  // namespace player_testing
