#pragma once
// A real radio server on loopback for the tests that play stations: icecast2 listening on
// 127.0.0.1 at the ports a test names, with one endless MP3 mount that ffmpeg feeds in real time
// (a 440 Hz tone at 128 kbit/s), request paths that lead to that mount, and small files (playlists)
// served beside it. Both programs run as children of the test and are stopped by their process
// ids when the server goes; they also die with the test process.
//
//   testing_support::StreamServer server({.ports = {80, 7564},
//                                         .aliases = {{80, "/reliveradio/reliveradio.mp3"}, {7564, "/"}},
//                                         .files = {{"/hi2.asx", asx}}});
//   if (!server.start(&why)) GTEST_SKIP() << why.toStdString();
//
// Start it after the test has entered its own network namespace: fixed ports are then free.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QProcess;
class QTemporaryDir;

namespace testing_support {

class StreamServer {
public:
    // The live mount every alias leads to.
    static constexpr const char* Mount = "/live.mp3";

    struct Alias {
        uint16_t port = 0;  // the listening port it answers on; 0: every port
        QString path;       // as the client asks for it ("/" for an address that ends at the port)
    };
    struct Setup {
        std::vector<uint16_t> ports;  // the first one also takes the source
        std::vector<Alias> aliases;
        std::map<QString, QByteArray> files;  // path below the root -> content
    };

    explicit StreamServer(Setup setup);
    ~StreamServer();
    StreamServer(const StreamServer&) = delete;
    StreamServer& operator=(const StreamServer&) = delete;

    // Starts both programs and waits (20 s at most) until the mount answers listeners.
    // False, with the reason, when either program is missing or does not come up.
    bool start(QString* reason);
    void stop();

    // Whether the mount answers on `port` right now: a GET of `path` there starts with 200.
    static bool answers(uint16_t port, const QString& path);

private:
    bool writeConfig(QString* reason);
    bool startProgram(QProcess& process, const QString& program, const QStringList& arguments, QString* reason);

    Setup setup_;
    QByteArray sourcePassword_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> icecast_;
    std::unique_ptr<QProcess> source_;
};

}  // namespace testing_support
