#pragma once
// A small HTTP server on 127.0.0.1 for the media tests and the benchmark: fixed answers, and
// endless MP3 streams paced at their bit rate, which can stall on purpose. Each connection is
// served by a thread of its own, so the server answers while the test's thread waits.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct HttpRoute {
    int status = 200;
    QByteArray contentType = "application/octet-stream";
    QByteArray body;
    // Endless: `body` (a CBR MP3) is sent again and again, `burstBytes` at once and then
    // `bytesPerSecond`, as a radio server does.
    bool endless = false;
    int bytesPerSecond = 16000;
    int burstBytes = 32000;
    // >= 0: after this many bytes the server sends nothing more but keeps the connection open.
    qint64 stallAfterBytes = -1;
    // A hostile server: its status line, then one header line that never ends, paced at
    // `bytesPerSecond`, for as long as the client reads.
    bool endlessHeaderLine = false;
    // Sent as the Location header when set (with a redirect status).
    QByteArray location;
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();  // listens on 127.0.0.1 at a free port
    ~LoopbackHttpServer();

    uint16_t port() const { return port_; }
    QString url(const QString& pathAndQuery) const;

    // Answers requests for exactly `pathAndQuery`; anything else gets 404.
    void setRoute(const QString& pathAndQuery, HttpRoute route);

    int requests(const QString& pathAndQuery) const;
    int openConnections(const QString& pathAndQuery) const;

private:
    void acceptLoop();
    void serve(int socket);
    void sendRoute(int socket, const std::string& key, const HttpRoute& route);
    void sendEndlessHeaderLine(int socket, int bytesPerSecond);

    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::string, HttpRoute> routes_;
    std::map<std::string, int> requests_;
    std::map<std::string, int> open_;
    std::vector<std::thread> connections_;
};

}  // namespace testing_support
