/*
 * Performs one bounded HTTP GET on a socket it owns. start resets the redirect count, and
 * connectTo clears all per-fetch state and opens a plain or TLS socket, sending the request once
 * it is connected or encrypted. Arriving bytes go through readHead until a whole head is parsed,
 * then through readBody, which emits bodyGrew, finished or failed. A redirect calls connectTo
 * again for its target. dropSocket detaches every signal before discarding the socket, so a
 * dropped connection reports nothing more.
 */
#include "media/http_fetch.h"

#include "media/http_head.h"

#include <QTcpSocket>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include <algorithm>

namespace media {
namespace {

bool isHttps(const QUrl& url) { return url.scheme().compare(u"https", Qt::CaseInsensitive) == 0; }
bool isHttpOrHttps(const QUrl& url) { return isHttps(url) || url.scheme().compare(u"http", Qt::CaseInsensitive) == 0; }
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray requestFor(const QUrl& url) {
    // The request target is the path and query only; an empty one becomes "/".
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty()) target = "/";
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    // An IPv6 literal goes in brackets in the Host header.
    if (host.contains(':')) host = '[' + host + ']';
    const int defaultPort = isHttps(url) ? 443 : 80;
    if (url.port(defaultPort) != defaultPort) host += ':' + QByteArray::number(url.port());
    // With HTTP/1.0 and Connection: close, the server ends a body of unannounced length by
    // closing, which onClosed takes as the end.
    return "GET " + target + " HTTP/1.0\r\nHost: " + host + "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
}

}  // namespace

HttpFetch::HttpFetch(qint64 bodyLimit, QObject* parent) : QObject(parent), bodyLimit_(bodyLimit) {}

HttpFetch::~HttpFetch() { dropSocket(); }

void HttpFetch::start(const QUrl& url) {
    // Only start resets the count, not connectTo, so it covers the whole chain of redirects.
    redirects_ = 0;
    connectTo(url);
}

void HttpFetch::abort() { dropSocket(); }

void HttpFetch::connectTo(const QUrl& url) {
    dropSocket();
    url_ = url;
    inBody_ = false;
    contentLength_.reset();
    head_.clear();
    body_.clear();
    contentType_.clear();
    cut_ = false;
    // The failure is queued, so failed is never emitted from inside start().
    if (!isHttpOrHttps(url) || url.host().isEmpty()) {
        QMetaObject::invokeMethod(this, &HttpFetch::failed, Qt::QueuedConnection);
        return;
    }
#if QT_CONFIG(ssl)
    if (isHttps(url)) {
        auto* tls = new QSslSocket(this);
        socket_ = tls;
        connect(tls, &QSslSocket::encrypted, this, &HttpFetch::sendRequest);
        tls->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    }
#endif
    if (!socket_) {
        socket_ = new QTcpSocket(this);
        connect(socket_, &QAbstractSocket::connected, this, &HttpFetch::sendRequest);
        if (isHttps(url)) {  // no TLS in this build
            // fail() is queued as well, and it drops this unused socket when it runs.
            QMetaObject::invokeMethod(this, &HttpFetch::fail, Qt::QueuedConnection);
            return;
        }
        socket_->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
    }
    // Qt reads ahead of us no further than this.
    socket_->setReadBufferSize(MaxHeadBytes);
    connect(socket_, &QAbstractSocket::readyRead, this, &HttpFetch::onReadyRead);
    connect(socket_, &QAbstractSocket::disconnected, this, &HttpFetch::onClosed);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &HttpFetch::onClosed);
}

void HttpFetch::dropSocket() {
    if (!socket_) return;
    // socket_ is cleared and the signals are cut before abort(), so the handlers that check
    // socket_ return early and abort's own signals reach nothing.
    QAbstractSocket* socket = socket_;
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();  // it may be the sender of the signal being handled
}

void HttpFetch::sendRequest() {
    if (socket_) socket_->write(requestFor(url_));
}

void HttpFetch::onReadyRead() {
    if (!socket_) return;
    if (!inBody_ && readHead() != HeadState::Complete) return;
    switch (readBody()) {
    case BodyState::Open: emit bodyGrew(); break;
    case BodyState::Complete: finish(false); break;
    case BodyState::OverLimit: finish(true); break;
    }
}

// Reads the head as far as it has come, and acts on it once complete: a redirect starts over at
// its target, a failure ends the fetch. A head longer than the limit is refused at once.
HttpFetch::HeadState HttpFetch::readHead() {
    // head_ grows to at most MaxHeadBytes + 1 bytes. With no blank line within 32769 bytes, the
    // head is refused, while one ending exactly at 32768 bytes is still accepted.
    head_ += socket_->read(MaxHeadBytes + 1 - head_.size());
    const qsizetype end = endOfHttpHead(head_);
    if (end < 0 || end > MaxHeadBytes) {
        if (head_.size() <= MaxHeadBytes) return HeadState::Incomplete;
        fail();
        return HeadState::Ended;
    }
    const auto head = parseHttpHead(head_.left(end));
    if (!head) {
        fail();
        return HeadState::Ended;
    }
    if (isRedirect(head->status)) {
        const QUrl next = url_.resolved(QUrl::fromEncoded(head->location));
        const bool lessSafe = isHttps(url_) && !isHttps(next);
        // Short-circuiting counts a redirect only when it has a Location. With MaxRedirects at 5,
        // the sixth redirect fails.
        if (head->location.isEmpty() || ++redirects_ > MaxRedirects || lessSafe || !isHttpOrHttps(next))
            fail();
        else
            connectTo(next);
        return HeadState::Ended;
    }
    if (head->status < 200 || head->status > 299) {
        fail();
        return HeadState::Ended;
    }
    inBody_ = true;
    contentType_ = head->contentType;
    contentLength_ = head->contentLength;
    // The bytes read past the head begin the body, and readBody trims them like any others.
    body_ = head_.mid(end);
    head_.clear();
    return HeadState::Complete;
}

// One byte past the limit tells a body cut by the limit from one that ends at it.
HttpFetch::BodyState HttpFetch::readBody() {
    // std::max keeps the read size from going negative when the leftover after the head already
    // exceeds the limit.
    body_ += socket_->read(std::max<qint64>(0, bodyLimit_ + 1 - body_.size()));
    // The announced length is checked before the limit. Example: with a limit of 100 and
    // Content-Length 40, 60 bytes read keep 40 and complete. With Content-Length 500, the body
    // reaches 101 bytes first and is cut.
    if (contentLength_ && body_.size() >= *contentLength_) {
        body_.truncate(*contentLength_);
        return BodyState::Complete;
    }
    if (body_.size() > bodyLimit_) {
        body_.truncate(bodyLimit_);
        return BodyState::OverLimit;
    }
    return BodyState::Open;
}

// The server closed the connection (or it broke): the body ends here; a head that never came
// whole is a failure.
void HttpFetch::onClosed() {
    if (!socket_) return;
    // readHead drains whatever was still buffered. If it is still incomplete, the fetch fails; if
    // it failed or redirected, it has already been handled.
    if (!inBody_) {
        if (readHead() == HeadState::Incomplete) fail();
        if (!inBody_) return;
    }
    const BodyState state = readBody();
    const QAbstractSocket::SocketError error = socket_->error();
    // RemoteHostClosedError is the normal end of an HTTP/1.0 body, and UnknownSocketError is what
    // error() holds when no error was recorded.
    const bool broken = error != QAbstractSocket::RemoteHostClosedError && error != QAbstractSocket::UnknownSocketError;
    // A broken connection that delivered no body at all is a failure, not an empty success.
    if (state == BodyState::Open && broken && body_.isEmpty()) {
        fail();
        return;
    }
    const bool shortOfLength = state == BodyState::Open && contentLength_.has_value();
    // Example: Content-Length 500 with only 300 bytes before the close finishes with cut() true.
    finish(state == BodyState::OverLimit || shortOfLength || (state == BodyState::Open && broken));
}

void HttpFetch::finish(bool cut) {
    // The socket is dropped before finished is emitted, so no socket signal follows it.
    dropSocket();
    cut_ = cut;
    emit finished();
}

void HttpFetch::fail() {
    dropSocket();
    emit failed();
}

}  // namespace media
