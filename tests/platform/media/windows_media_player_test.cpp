#include "media/windows_media_player.h"
#include "loopback_http_server.h"
#include "loopback_listener.h"
#include "media/media_testing.h"
#include "media_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>

#include <memory>
#include <set>

using namespace media;
using media_testing::readFixture;
using media_testing::runFor;
using media_testing::waitFor;
using testing_support::HttpRoute;
using testing_support::LoopbackHttpServer;
using testing_support::LoopbackListener;

namespace {

HttpRoute stream(qint64 stallAfterBytes = -1) {
    HttpRoute route;
    route.contentType = "audio/mpeg";
    route.body = readFixture("loop.mp3");
    route.endless = true;
    route.stallAfterBytes = stallAfterBytes;
    return route;
}

HttpRoute document(const QByteArray& contentType, const QByteArray& body, int status = 200) {
    HttpRoute route;
    route.status = status;
    route.contentType = contentType;
    route.body = body;
    return route;
}

QByteArray asxFor(const QString& address) {
    return "<ASX Version=\"3.0\">\n<Title>Radio</Title>\n<Entry>\n  <REF HREF=\"" + address.toUtf8() +
           "\"/>\n</Entry>\n</ASX>\n";
}

// The same entries in each playlist form.
QByteArray asxOf(const QStringList& addresses) {
    QByteArray list = "<asx version=\"3.0\">\n";
    for (const QString& address : addresses) list += "<entry><ref href=\"" + address.toUtf8() + "\"/></entry>\n";
    return list + "</asx>\n";
}
QByteArray wplOf(const QStringList& addresses) {
    QByteArray list = "<?wpl version=\"1.0\"?><smil><body><seq>\n";
    for (const QString& address : addresses) list += "<media src=\"" + address.toUtf8() + "\"/>\n";
    return list + "</seq></body></smil>\n";
}
QByteArray linesOf(const QByteArray& first, const QStringList& addresses) {
    QByteArray list = first;
    for (const QString& address : addresses) list += address.toUtf8() + "\n";
    return list;
}

// A port on which nothing listens.
uint16_t closedPort() { return LoopbackListener(LoopbackListener::Mood::Closed).port(); }

class WindowsMediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        media::testing::setAudioOutput("null");
        server.setRoute("/stream.mp3", stream());
        server.setRoute("/second.mp3", stream());
        // About two seconds of sound, then silence on an open connection.
        server.setRoute("/stall.mp3", stream(32000));
        server.setRoute("/listen.asx", document("video/x-ms-asf", asxFor("/stream.mp3")));
        server.setRoute("/fm/Isai%20Fm.asx", document("video/x-ms-asf", asxFor(server.url("/stream.mp3"))));
        // Named like nothing in particular: recognised by what it sends.
        server.setRoute("/asx.esi?tamil/tx/nb/tam1545.wma",
                        document("video/x-ms-asf", asxFor(server.url("/stream.mp3"))));
        server.setRoute("/list.wpl", document("application/vnd.ms-wpl",
                                              "<?wpl version=\"1.0\"?><smil><body><seq><media src=\"stream.mp3\"/>"
                                              "</seq></body></smil>"));
        server.setRoute("/images/streamurl.ram",
                        document("audio/x-pn-realaudio", server.url("/stream.mp3").toUtf8() + "\n"));
        server.setRoute("/outer.asx", document("video/x-ms-asf", asxFor("/listen.asx")));
        server.setRoute("/short.mp3", document("audio/mpeg", readFixture("tone1s.mp3")));
        server.setRoute("/broken.asx", document("video/x-ms-asf", "<asx><entry><title>x</ti"));
        server.setRoute("/empty.asx", document("video/x-ms-asf", "<asx version=\"3.0\"></asx>"));
        server.setRoute("/local.asx", document("video/x-ms-asf", asxFor("file:///etc/hostname")));
        server.setRoute("/garbage.mp3", document("audio/mpeg", QByteArray(40000, '\x5a')));
        // Lists libmpv reads itself: one without an entry, and one whose first entry is that one.
        server.setRoute("/empty.m3u", document("audio/x-mpegurl", "#EXTM3U\n# nothing here\n"));
        server.setRoute("/emptythenstream.m3u", document("audio/x-mpegurl", "#EXTM3U\nempty.m3u\nstream.mp3\n"));
        HttpRoute moved = document("text/html", "moved", 302);
        moved.location = "/listen.asx";
        server.setRoute("/moved.asx", moved);
    }
    void TearDown() override {
        media::testing::setAudioOutput({});
        media::testing::setFirstSoundDeadline(std::chrono::milliseconds(0));
    }

    LoopbackHttpServer server;
};

TEST(PositionString, MinutesAndSecondsThenHours) {
    EXPECT_EQ(positionString(0), "00:00");
    EXPECT_EQ(positionString(5.9), "00:05");
    EXPECT_EQ(positionString(75), "01:15");
    EXPECT_EQ(positionString(3599.99), "59:59");
    EXPECT_EQ(positionString(3600), "01:00:00");
    EXPECT_EQ(positionString(3723), "01:02:03");
    EXPECT_EQ(positionString(-1), "00:00");
}

TEST_F(WindowsMediaPlayerTest, StoredSettingsOfTheStationWindows) {
    WindowsMediaPlayer player;
    EXPECT_EQ(player.playState(), wmppsUndefined);
    EXPECT_TRUE(player.settings().autoStart());
    EXPECT_EQ(player.settings().volume(), 50);
    EXPECT_FALSE(player.settings().mute());
    EXPECT_EQ(player.settings().playCount(), 1);
    EXPECT_EQ(player.settings().rate(), 1.0);
    EXPECT_EQ(player.settings().balance(), 0);
    EXPECT_EQ(player.uiMode(), "full");
    player.settings().setVolume(150);
    EXPECT_EQ(player.settings().volume(), 100);
    player.settings().setVolume(-3);
    EXPECT_EQ(player.settings().volume(), 0);
    player.settings().setMute(true);
    EXPECT_TRUE(player.settings().mute());
    player.settings().setMute(false);
    EXPECT_FALSE(player.settings().mute());
    EXPECT_EQ(player.controls().currentPositionString(), "");
}

TEST_F(WindowsMediaPlayerTest, ConnectsThenPlaysWithAnAdvancingPosition) {
    WindowsMediaPlayer player;
    player.setURL(server.url("/stream.mp3"));
    // The write never waits for the network: it returns before anything has come of it.
    const int connecting = player.playState();
    EXPECT_TRUE(connecting == wmppsTransitioning || connecting == wmppsWaiting) << connecting;

    std::set<int> seen;
    ASSERT_TRUE(waitFor([&] {
        seen.insert(player.playState());
        return player.playState() == wmppsPlaying;
    }));
    EXPECT_EQ(seen.count(wmppsStopped) + seen.count(wmppsReady) + seen.count(wmppsUndefined), 0u);

    static const QRegularExpression minutesSeconds("^\\d\\d:\\d\\d$");
    const QString first = player.controls().currentPositionString();
    EXPECT_TRUE(minutesSeconds.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(waitFor([&] { return player.controls().currentPositionString() > first; }, 15000));
    EXPECT_EQ(player.playState(), wmppsPlaying);
    EXPECT_EQ(server.requests("/stream.mp3"), 1);
}

TEST_F(WindowsMediaPlayerTest, AStalledStreamBuffers) {
    WindowsMediaPlayer player;
    player.setURL(server.url("/stall.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsBuffering; }, 15000));
}

TEST_F(WindowsMediaPlayerTest, PlaylistsResolveToTheirStream) {
    for (const char* path : {"/listen.asx", "/asx.esi?tamil/tx/nb/tam1545.wma", "/list.wpl", "/images/streamurl.ram",
                             "/outer.asx", "/emptythenstream.m3u", "/moved.asx"}) {
        SCOPED_TRACE(path);
        WindowsMediaPlayer player;
        const int before = server.requests("/stream.mp3");
        player.setURL(server.url(path));
        EXPECT_EQ(player.playState() == wmppsTransitioning || player.playState() == wmppsWaiting, true);
        EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
        EXPECT_EQ(server.requests("/stream.mp3"), before + 1);
    }
}

TEST_F(WindowsMediaPlayerTest, BlanksAroundAndInsideTheAddress) {
    WindowsMediaPlayer player;
    player.setURL("  " + server.url("/fm/Isai Fm.asx") + " ");
    EXPECT_EQ(player.URL(), server.url("/fm/Isai Fm.asx"));
    EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    EXPECT_EQ(server.requests("/fm/Isai%20Fm.asx"), 1);
}

TEST_F(WindowsMediaPlayerTest, AddressesThatCannotBeOpenedNeverPlay) {
    const QStringList addresses{
        QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()),
        server.url("/missing"),
        "http://host:82:82/x",
        server.url("/broken.asx"),
        server.url("/empty.asx"),
        server.url("/empty.m3u"),
        server.url("/local.asx"),
        server.url("/garbage.mp3"),
        "lavfi://sine",
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        WindowsMediaPlayer player;
        player.setURL(address);
        // The write never waits for the network: a well-formed address fails later, from the
        // event loop; one that is no address fails at once.
        const bool wellFormed = !address.contains("82:82") && !address.startsWith("lavfi");
        EXPECT_EQ(player.playState(), wellFormed ? wmppsTransitioning : wmppsStopped);
        std::set<int> seen;
        EXPECT_TRUE(waitFor(
            [&] {
                seen.insert(player.playState());
                return player.playState() == wmppsStopped;
            },
            10000));
        runFor(200, [&] { seen.insert(player.playState()); });
        EXPECT_EQ(player.playState(), wmppsStopped);
        EXPECT_EQ(seen.count(wmppsPlaying) + seen.count(wmppsBuffering) + seen.count(wmppsReady), 0u);
        EXPECT_EQ(player.controls().currentPositionString(), "");
    }
    // A 404 is final; content the player could not read is fetched once more, to see whether
    // it is a playlist.
    EXPECT_EQ(server.requests("/missing"), 1);
    EXPECT_EQ(server.requests("/garbage.mp3"), 2);
}

// Whatever holds an address up before its first sound (a header line that never ends, lists of
// servers that accept and never answer, headers and then nothing) shares one deadline from the
// write: past it the player reports the failure as for a closed port and lets go of the server.
// The deadline is shortened to three seconds here; the timeouts of each connection and each
// fetch used to add up to a minute, or to never while bytes kept coming.
TEST_F(WindowsMediaPlayerTest, AnAddressThatNeverSoundsFailsAtOneDeadline) {
    const LoopbackListener mute(LoopbackListener::Mood::Accepting);
    QStringList silent;
    for (int i = 0; i < 6; ++i) silent << QStringLiteral("http://127.0.0.1:%1/%2.mp3").arg(mute.port()).arg(i);
    HttpRoute endlessHeader;
    endlessHeader.endlessHeaderLine = true;
    endlessHeader.bytesPerSecond = 200000;
    server.setRoute("/endless.mp3", endlessHeader);
    server.setRoute("/headersonly.mp3", stream(0));
    server.setRoute("/silent.m3u", document("audio/x-mpegurl", linesOf("#EXTM3U\n", silent)));
    server.setRoute("/silent.asx", document("video/x-ms-asf", asxOf(silent)));
    server.setRoute("/silent.ram", document("audio/x-pn-realaudio", linesOf("", silent)));
    media::testing::setFirstSoundDeadline(std::chrono::milliseconds(3000));

    for (const char* path : {"/endless.mp3", "/headersonly.mp3", "/silent.m3u", "/silent.asx", "/silent.ram"}) {
        SCOPED_TRACE(path);
        WindowsMediaPlayer player;
        player.setURL(server.url(path));
        std::set<int> seen;
        EXPECT_TRUE(waitFor(
            [&] {
                seen.insert(player.playState());
                return player.playState() == wmppsStopped;
            },
            12000));
        EXPECT_EQ(seen.count(wmppsPlaying) + seen.count(wmppsReady), 0u);
        EXPECT_EQ(player.controls().currentPositionString(), "");
        EXPECT_TRUE(waitFor([&] { return server.openConnections(path) == 0; }, 5000));
    }
}

// A playlist server whose header line never ends, sent as fast as loopback carries it: the fetch
// is given up, its connection closes, and the next station of the same window is fetched and
// plays. (Qt's own HTTP client read such a header on its thread for as long as it came, so the
// give-up never reached it and no later fetch of the window was ever sent.)
TEST_F(WindowsMediaPlayerTest, APlaylistServerWithAnEndlessHeaderDoesNotHoldTheNextStationUp) {
    HttpRoute endlessHeader;
    endlessHeader.endlessHeaderLine = true;
    endlessHeader.bytesPerSecond = 50 * 1000 * 1000;
    server.setRoute("/endless.asx", endlessHeader);
    media::testing::setFirstSoundDeadline(std::chrono::milliseconds(3000));

    WindowsMediaPlayer player;
    player.setURL(server.url("/endless.asx"));
    ASSERT_TRUE(waitFor([&] { return player.playState() == wmppsStopped; }, 12000));
    EXPECT_TRUE(waitFor([&] { return server.openConnections("/endless.asx") == 0; }, 5000));
    player.setURL(server.url("/listen.asx"));
    EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    EXPECT_EQ(server.requests("/listen.asx"), 1);
    EXPECT_EQ(server.requests("/stream.mp3"), 1);
}

// A playlist longer than the reader takes is cut at its limit (256 KiB): the entries before the
// cut are tried, the one whose address the cut tore is not.
TEST_F(WindowsMediaPlayerTest, APlaylistCutAtItsSizeLimitLeavesOutTheEntryTheCutTore) {
    constexpr qsizetype Limit = 256 * 1024;
    QByteArray list =
        "<asx version=\"3.0\">\n<entry><ref href=\"" + server.url("/missing.mp3").toUtf8() + "\"/></entry>\n<title>";
    const QByteArray tornEntry = "</title>\n<entry><ref href=\"/h";
    list += QByteArray(Limit - list.size() - tornEntry.size(), 'x') + tornEntry;
    ASSERT_EQ(list.size(), Limit);
    server.setRoute("/long.asx", document("video/x-ms-asf", list + "idden.mp3\"/></entry>\n</asx>\n"));
    server.setRoute("/hidden.mp3", stream());

    WindowsMediaPlayer player;
    player.setURL(server.url("/long.asx"));
    EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsStopped; }, 12000));
    EXPECT_EQ(server.requests("/missing.mp3"), 1);
    EXPECT_EQ(server.requests("/h"), 0);
    EXPECT_EQ(server.requests("/hidden.mp3"), 0);
}

// Every playlist form goes on to its next entry when one cannot be opened (a refused port, a
// 404, a list without an entry), in order, and stops at the first that plays.
TEST_F(WindowsMediaPlayerTest, EveryPlaylistFormFallsBackToItsNextEntry) {
    const QStringList entries{QStringLiteral("http://127.0.0.1:%1/gone.mp3").arg(closedPort()),
                              server.url("/missing.mp3"), server.url("/empty.asx"), server.url("/stream.mp3"),
                              server.url("/second.mp3")};
    server.setRoute("/fallback.asx", document("video/x-ms-asf", asxOf(entries)));
    server.setRoute("/fallback.wpl", document("application/vnd.ms-wpl", wplOf(entries)));
    server.setRoute("/fallback.ram", document("audio/x-pn-realaudio", linesOf("", entries)));
    server.setRoute("/fallback.m3u", document("audio/x-mpegurl", linesOf("#EXTM3U\n", entries)));
    server.setRoute("/outer.wpl",
                    document("application/vnd.ms-wpl", wplOf({server.url("/empty.asx"), "fallback.asx"})));

    for (const char* path : {"/fallback.asx", "/fallback.wpl", "/fallback.ram", "/fallback.m3u", "/outer.wpl"}) {
        SCOPED_TRACE(path);
        const int missingBefore = server.requests("/missing.mp3");
        const int streamBefore = server.requests("/stream.mp3");
        WindowsMediaPlayer player;
        player.setURL(server.url(path));
        EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
        EXPECT_EQ(server.requests("/missing.mp3"), missingBefore + 1);
        EXPECT_EQ(server.requests("/stream.mp3"), streamBefore + 1);
        EXPECT_EQ(server.requests("/second.mp3"), 0);
    }
}

TEST_F(WindowsMediaPlayerTest, ASecondAddressReplacesTheFirst) {
    WindowsMediaPlayer player;
    player.setURL(server.url("/stream.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    player.setURL(server.url("/second.mp3"));
    EXPECT_NE(player.playState(), wmppsPlaying);
    EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    EXPECT_EQ(server.requests("/second.mp3"), 1);
    EXPECT_TRUE(waitFor([&] { return server.openConnections("/stream.mp3") == 0; }, 15000));
    EXPECT_EQ(server.openConnections("/second.mp3"), 1);
}

TEST_F(WindowsMediaPlayerTest, QuickClicksEndOnTheLastStation) {
    WindowsMediaPlayer player;
    for (const char* path : {"/stream.mp3", "/second.mp3", "/stream.mp3", "/second.mp3", "/listen.asx"}) {
        player.setURL(server.url(path));
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    EXPECT_TRUE(waitFor(
        [&] { return server.openConnections("/second.mp3") == 0 && server.openConnections("/stream.mp3") == 1; },
        15000));
    runFor(300);
    EXPECT_EQ(player.playState(), wmppsPlaying);
    EXPECT_EQ(server.openConnections("/stream.mp3"), 1);
}

// A station window unloaded while its player connects, plays or reads a playlist: the player goes
// at once, nothing it started calls back into it afterwards, and its connections close.
TEST_F(WindowsMediaPlayerTest, DestroyedWhileConnectingPlayingOrReadingAPlaylist) {
    HttpRoute hanging = document("video/x-ms-asf", "<asx>");
    hanging.endless = true;
    hanging.stallAfterBytes = 0;  // headers, then nothing: the fetch stays in flight
    server.setRoute("/hanging.asx", hanging);

    enum class Phase { JustWritten, Playing, FetchingPlaylist };
    for (const Phase phase : {Phase::JustWritten, Phase::Playing, Phase::FetchingPlaylist}) {
        SCOPED_TRACE(static_cast<int>(phase));
        const QString path = phase == Phase::FetchingPlaylist ? "/hanging.asx" : "/stream.mp3";
        auto player = std::make_unique<WindowsMediaPlayer>();
        player->setURL(server.url(path));
        if (phase == Phase::Playing) {
            ASSERT_TRUE(waitFor([&] { return player->playState() == wmppsPlaying; }));
        }
        if (phase == Phase::FetchingPlaylist) {
            ASSERT_TRUE(waitFor([&] { return server.openConnections(path) == 1; }));
            EXPECT_EQ(player->playState(), wmppsTransitioning);
        }
        player.reset();  // returns at once: libmpv shuts down on a thread of its own
        runFor(300);     // whatever libmpv or the fetch had queued arrives now
        EXPECT_TRUE(waitFor([&] { return server.openConnections(path) == 0; }, 15000));
    }
}

TEST_F(WindowsMediaPlayerTest, AStreamThatEndsShowsMediaEnded) {
    WindowsMediaPlayer player;
    player.setURL(server.url("/short.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    EXPECT_TRUE(waitFor([&] { return player.playState() == wmppsMediaEnded; }, 15000));
    EXPECT_EQ(player.controls().currentPositionString(), "");
}

TEST_F(WindowsMediaPlayerTest, StopAndTheEmptyAddress) {
    WindowsMediaPlayer player;
    player.controls().stop();
    EXPECT_EQ(player.playState(), wmppsStopped);

    player.setURL(server.url("/stream.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    player.controls().stop();
    EXPECT_EQ(player.playState(), wmppsStopped);
    EXPECT_EQ(player.controls().currentPositionString(), "");
    EXPECT_TRUE(waitFor([&] { return server.openConnections("/stream.mp3") == 0; }, 15000));
    runFor(200);
    EXPECT_EQ(player.playState(), wmppsStopped);

    player.setURL(server.url("/stream.mp3"));
    ASSERT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    player.setURL("");
    EXPECT_EQ(player.playState(), wmppsUndefined);
    EXPECT_TRUE(waitFor([&] { return server.openConnections("/stream.mp3") == 0; }, 15000));
}

TEST_F(WindowsMediaPlayerTest, AutoStartOffOpensWithoutPlaying) {
    WindowsMediaPlayer player;
    player.settings().setAutoStart(false);
    player.setURL(server.url("/stream.mp3"));
    std::set<int> seen;
    EXPECT_TRUE(waitFor([&] {
        seen.insert(player.playState());
        return player.playState() == wmppsReady;
    }));
    runFor(300, [&] { seen.insert(player.playState()); });
    EXPECT_EQ(seen.count(wmppsPlaying), 0u);
}

TEST_F(WindowsMediaPlayerTest, MuteSilencesWithoutStopping) {
    WindowsMediaPlayer player;
    player.setURL(server.url("/stream.mp3"));
    player.settings().setMute(true);
    ASSERT_TRUE(waitFor([&] { return player.playState() == wmppsPlaying; }));
    EXPECT_TRUE(player.settings().mute());
    player.settings().setMute(false);
    runFor(300);
    EXPECT_FALSE(player.settings().mute());
    EXPECT_EQ(player.playState(), wmppsPlaying);
}

}  // namespace
