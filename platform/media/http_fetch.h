#pragma once
// One HTTP GET with hard limits, for reading playlists: HTTP/1.0 on a socket of the calling
// thread, at most MaxHeadBytes of status line and headers and `bodyLimit` bytes of body, and a
// few redirects (never from https to http). No other thread reads for it, so abort() closes the
// connection at once, whatever the server keeps sending.
//
// Qt's own HTTP client (QNetworkAccessManager, Qt 6.4) is not used here: its thread reads a
// header line one byte at a time, without a limit, for as long as the server keeps sending it,
// so neither the abort of that request nor any later request of the same manager ever runs.
#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <optional>

class QAbstractSocket;

namespace media {

class HttpFetch : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 MaxHeadBytes = 32 * 1024;
    static constexpr int MaxRedirects = 5;

    explicit HttpFetch(qint64 bodyLimit, QObject* parent = nullptr);
    ~HttpFetch() override;

    // Starts over with `url` (http or https), dropping any fetch in progress.
    void start(const QUrl& url);
    // Closes the connection; nothing more is signalled for this fetch.
    void abort();

    const QByteArray& body() const { return body_; }
    const QByteArray& contentType() const { return contentType_; }
    // The body ends before the server's end: it had more than the limit to send, or the
    // connection closed before the length it announced.
    bool cut() const { return cut_; }

signals:
    void bodyGrew();  // more of body() has come
    void finished();  // body() is all there will be
    void failed();    // no connection, no valid head, not a success status, a head too long

private:
    void connectTo(const QUrl& url);
    void dropSocket();
    void sendRequest();
    void onReadyRead();
    void onClosed();
    enum class HeadState { Incomplete, Complete, Ended };  // Ended: failed, or redirected elsewhere
    enum class BodyState { Open, Complete, OverLimit };
    HeadState readHead();
    BodyState readBody();
    void finish(bool cut);
    void fail();

    qint64 bodyLimit_;
    QAbstractSocket* socket_ = nullptr;
    QUrl url_;
    int redirects_ = 0;
    bool inBody_ = false;
    std::optional<qint64> contentLength_;
    QByteArray head_;
    QByteArray body_;
    QByteArray contentType_;
    bool cut_ = false;
};

}  // namespace media
