#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace testing_support {
namespace {

// Poll and sleep step in milliseconds. It bounds how late a thread notices `stopping_`, and it
// sets the pacing tick of endless bodies.
constexpr int PollMs = 20;

// A client that stops reading (a paused player) must not hold the server's thread for ever:
// sends time out and retry until the server stops.
bool sendAll(int socket, const char* data, size_t size, const std::atomic<bool>& stopping) {
    while (size > 0) {
        if (stopping) return false;
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        // The 200 ms send timeout set in acceptLoop turns a full socket into EAGAIN, so this
        // retries until the peer reads or the server stops. MSG_NOSIGNAL makes a closed peer
        // return an error instead of raising SIGPIPE.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

// True once the peer has closed its side (or the socket failed).
bool peerClosed(int socket) {
    pollfd p{socket, POLLIN, 0};
    // Zero timeout: a socket with nothing to read counts as still open.
    if (::poll(&p, 1, 0) <= 0) return false;
    char byte;
    // Readable and recv gives 0 (orderly close) or an error means closed. MSG_PEEK leaves any
    // pending bytes unread.
    return ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

std::string reasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    // Any other code, a redirect for instance, gets the generic phrase "Status".
    default: return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    // None of these calls is checked. The address keeps port 0, so the kernel picks a free port,
    // which getsockname reads back.
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, so `listener_` and `port_` are set before the thread reads them.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    // The acceptor is joined first, so `connections_` cannot grow any more. The vector is swapped
    // out under the lock and joined outside it, because connection threads take `mutex_` to update
    // their counts and would block on a join made while holding it.
    acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (std::thread& t : connections) t.join();
    ::close(listener_);
}

QString LoopbackHttpServer::url(const QString& pathAndQuery) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(pathAndQuery);
}

void LoopbackHttpServer::setRoute(const QString& pathAndQuery, HttpRoute route) {
    std::lock_guard lock(mutex_);
    // The key is the exact path plus query, and setting it again replaces the route. serve copies
    // the route, so a change reaches only later requests.
    routes_[pathAndQuery.toStdString()] = std::move(route);
}

int LoopbackHttpServer::requests(const QString& pathAndQuery) const {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(pathAndQuery.toStdString());
    // A target never requested gives 0.
    return it == requests_.end() ? 0 : it->second;
}

int LoopbackHttpServer::openConnections(const QString& pathAndQuery) const {
    std::lock_guard lock(mutex_);
    const auto it = open_.find(pathAndQuery.toStdString());
    return it == open_.end() ? 0 : it->second;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The poll timeout makes the loop recheck `stopping_` every 20 ms instead of blocking in
        // accept.
        if (::poll(&p, 1, PollMs) <= 0) continue;
        const int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        // This timeout is what wakes sendAll's retry loop to look at `stopping_`.
        timeval sendTimeout{0, 200 * 1000};
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
        // Guards `connections_` against the destructor's swap.
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, socket] {
            // The thread closes its own socket, whichever way serve returns.
            serve(socket);
            ::close(socket);
        });
    }
}

void LoopbackHttpServer::serve(int socket) {
    std::string request;
    char buffer[2048];
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Reads until the blank line ending the head. After 64 KiB the partial head is parsed as it
    // stands. Five seconds without a full head, or a closed peer, ends the connection without an
    // answer.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        if (stopping_ || std::chrono::steady_clock::now() > giveUp) return;
        pollfd p{socket, POLLIN, 0};
        if (::poll(&p, 1, PollMs) <= 0) continue;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<size_t>(got));
    }
    // "GET /path?query HTTP/1.1"
    const size_t firstSpace = request.find(' ');
    // For "GET /a?b HTTP/1.1": firstSpace = 3 and secondSpace = 8, so the target is substr(4, 4) =
    // "/a?b".
    const size_t secondSpace = request.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) return;
    const std::string target = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    HttpRoute route;
    bool known;
    {
        std::lock_guard lock(mutex_);
        // Counted before the lookup, so requests that get a 404 are counted too.
        ++requests_[target];
        const auto it = routes_.find(target);
        known = it != routes_.end();
        // The route is copied under the lock, so sending, which lasts as long as the client keeps
        // reading, runs without holding `mutex_`.
        if (known) route = it->second;
    }
    if (!known) {
        route.status = 404;
        route.contentType = "text/plain";
        route.body = "not found";
    }
    {
        std::lock_guard lock(mutex_);
        // Raised for the length of the send, so a test can see that an endless stream is still
        // being held open.
        ++open_[target];
    }
    sendRoute(socket, target, route);
    std::lock_guard lock(mutex_);
    --open_[target];
}

void LoopbackHttpServer::sendRoute(int socket, const std::string&, const HttpRoute& route) {
    if (route.endlessHeaderLine) {
        sendEndlessHeaderLine(socket, route.bytesPerSecond);
        return;
    }
    // HTTP/1.0 with "Connection: close": the socket's close ends the answer.
    std::string head = "HTTP/1.0 " + std::to_string(route.status) + " " + reasonOf(route.status) + "\r\n";
    head += "Content-Type: " + route.contentType.toStdString() + "\r\n";
    if (!route.location.isEmpty()) head += "Location: " + route.location.toStdString() + "\r\n";
    // Endless bodies carry no Content-Length, so the client reads until the close.
    if (!route.endless) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (!sendAll(socket, head.data(), head.size(), stopping_)) return;
    if (!route.endless) {
        sendAll(socket, route.body.constData(), static_cast<size_t>(route.body.size()), stopping_);
        return;
    }
    // An empty endless body leaves nothing to repeat, and the offset step below would divide by
    // zero.
    if (route.body.isEmpty()) return;
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    qint64 sent = 0;
    qint64 offset = 0;
    while (!stopping_ && !peerClosed(socket)) {
        const double elapsed = std::chrono::duration<double>(clock::now() - start).count();
        // Bytes owed so far. With a burst of 32000 and 16000 B/s, after 0.5 s this is 32000 + 8000
        // = 40000.
        qint64 due = route.burstBytes + static_cast<qint64>(elapsed * route.bytesPerSecond);
        // Once `sent` reaches the stall point, the loop only sleeps and watches for the peer's
        // close.
        if (route.stallAfterBytes >= 0) due = std::min(due, route.stallAfterBytes);
        while (sent < due) {
            // Cut at the end of the body so the body wraps. With a body of 10000 bytes, offset
            // 9000 and 3000 owed: chunk 1000, offset back to 0, then the rest from the start.
            const qint64 chunk = std::min<qint64>(due - sent, route.body.size() - offset);
            if (!sendAll(socket, route.body.constData() + offset, static_cast<size_t>(chunk), stopping_)) return;
            sent += chunk;
            offset = (offset + chunk) % route.body.size();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    }
}

void LoopbackHttpServer::sendEndlessHeaderLine(int socket, int bytesPerSecond) {
    // No CRLF after "X-Endless: ", so the header line never ends.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nX-Endless: ";
    if (!sendAll(socket, head.data(), head.size(), stopping_)) return;
    // Bytes per 20 ms tick. 16000 B/s gives 320, and never fewer than 1.
    const std::string chunk(static_cast<size_t>(std::max(1, bytesPerSecond * PollMs / 1000)), 'a');
    while (!stopping_ && !peerClosed(socket)) {
        if (!sendAll(socket, chunk.data(), chunk.size(), stopping_)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
    }
}

}  // namespace testing_support
