#include "media/playlist_resolver.h"

#include "media/playlist_parser.h"
#include "runtime/file_open.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace media {
namespace {

constexpr qint64 MaxPlaylistBytes = 256 * 1024;
constexpr qint64 SniffBytes = 4096;  // enough to tell a playlist from media
constexpr int FetchTimeoutMs = 8000;
constexpr int MaxRedirects = 5;

}  // namespace

PlaylistResolver::PlaylistResolver(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &PlaylistResolver::onDeadline);
}

PlaylistResolver::~PlaylistResolver() { dropReply(); }

QNetworkAccessManager* PlaylistResolver::network() {
    if (!network_) network_ = new QNetworkAccessManager(this);
    return network_;
}

void PlaylistResolver::start(const MediaAddress& playlist, Mode mode) {
    cancel();
    busy_ = true;
    mode_ = mode;
    current_ = playlist;
    received_.clear();
    const quint64 generation = generation_;
    if (playlist.kind == MediaAddress::Kind::LocalFile) {
        QMetaObject::invokeMethod(
            this, [this, playlist, generation] { readLocal(playlist, generation); }, Qt::QueuedConnection);
    } else if (playlist.kind == MediaAddress::Kind::Network &&
               (playlist.url.scheme().compare(u"http", Qt::CaseInsensitive) == 0 ||
                playlist.url.scheme().compare(u"https", Qt::CaseInsensitive) == 0)) {
        fetch(playlist);
    } else {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == generation_) finishFailed();
            },
            Qt::QueuedConnection);
    }
}

void PlaylistResolver::cancel() {
    ++generation_;
    dropReply();
    deadline_.stop();
    busy_ = false;
}

void PlaylistResolver::dropReply() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void PlaylistResolver::readLocal(const MediaAddress& playlist, quint64 generation) {
    if (generation != generation_) return;
    QFile file;
    if (!rt::openExistingFile(file, playlist.target, QIODevice::ReadOnly)) {
        finishFailed();
        return;
    }
    handleContent(file.read(MaxPlaylistBytes), QByteArray());
}

void PlaylistResolver::fetch(const MediaAddress& playlist) {
    QNetworkRequest request(playlist.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    reply_ = network()->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &PlaylistResolver::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &PlaylistResolver::onFinished);
    deadline_.start(FetchTimeoutMs);
}

void PlaylistResolver::onReadyRead() {
    if (!reply_) return;
    received_ += reply_->read(MaxPlaylistBytes - received_.size());
    const bool enoughToTell = received_.size() >= SniffBytes;
    const bool full = received_.size() >= MaxPlaylistBytes;
    const QByteArray contentType = reply_->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // Media, not a playlist: stop downloading it.
    if (mode_ == Mode::BySniffing && enoughToTell &&
        playlistKindForContent(received_, contentType) == PlaylistKind::None) {
        dropReply();
        deadline_.stop();
        finishFailed();
    } else if (full) {
        dropReply();
        deadline_.stop();
        handleContent(received_, contentType);
    }
}

void PlaylistResolver::onFinished() {
    if (!reply_) return;
    deadline_.stop();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        finishFailed();
        return;
    }
    received_ += reply->read(MaxPlaylistBytes - received_.size());
    handleContent(received_, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
}

void PlaylistResolver::onDeadline() {
    dropReply();
    finishFailed();
}

void PlaylistResolver::handleContent(const QByteArray& data, const QByteArray& contentType) {
    PlaylistKind kind = playlistKindForContent(data, contentType);
    if (kind == PlaylistKind::None && mode_ == Mode::ByName) kind = current_.playlist;
    if (kind == PlaylistKind::None) {
        finishFailed();
        return;
    }
    QList<MediaAddress> entries;
    for (const QString& entry : parsePlaylist(kind, data)) {
        const MediaAddress address = classifyPlaylistEntry(entry, current_);
        if (address.opensSomething()) entries << address;
    }
    if (entries.isEmpty()) {
        finishFailed();
        return;
    }
    busy_ = false;
    emit entriesRead(entries);
}

void PlaylistResolver::finishFailed() {
    busy_ = false;
    emit failed();
}

}  // namespace media
