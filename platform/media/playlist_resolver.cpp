/*
 * Turns a playlist address into the addresses it lists, reading a local file or fetching over
 * http(s) with a size limit and an 8 s deadline. Each outcome passes through handleContent or
 * finishFailed, which clear busy_ and emit exactly one signal. generation_ goes up on every
 * cancel(), and start() calls cancel(), so a queued read belonging to an earlier start() finds a
 * newer generation and does nothing.
 */
#include "media/playlist_resolver.h"

#include "runtime/file_open.h"

#include <QFile>

namespace media {
namespace {

constexpr qint64 MaxPlaylistBytes = 256 * 1024;
constexpr qint64 SniffBytes = 4096;  // enough to tell a playlist from media
constexpr int FetchTimeoutMs = 8000;

}  // namespace

// fetch_ gets the same 256 KiB limit that readLocal reads up to.
PlaylistResolver::PlaylistResolver(QObject* parent) : QObject(parent), fetch_(MaxPlaylistBytes) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &PlaylistResolver::onDeadline);
    connect(&fetch_, &HttpFetch::bodyGrew, this, &PlaylistResolver::onBodyGrew);
    connect(&fetch_, &HttpFetch::finished, this, &PlaylistResolver::onFetched);
    // The deadline is stopped so that onDeadline cannot report a second failure for the same
    // fetch.
    connect(&fetch_, &HttpFetch::failed, this, [this] {
        deadline_.stop();
        finishFailed();
    });
}

PlaylistResolver::~PlaylistResolver() = default;

void PlaylistResolver::start(const MediaAddress& playlist, Mode mode) {
    cancel();
    busy_ = true;
    mode_ = mode;
    current_ = playlist;
    const quint64 generation = generation_;
    if (playlist.kind == MediaAddress::Kind::LocalFile) {
        // Queued even though a local read could run now, so the signal reaches the caller only
        // after start() has returned.
        QMetaObject::invokeMethod(
            this, [this, playlist, generation] { readLocal(playlist, generation); }, Qt::QueuedConnection);
    } else if (playlist.kind == MediaAddress::Kind::Network &&
               (playlist.url.scheme().compare(u"http", Qt::CaseInsensitive) == 0 ||
                playlist.url.scheme().compare(u"https", Qt::CaseInsensitive) == 0)) {
        fetch_.start(playlist.url);
        deadline_.start(FetchTimeoutMs);
    } else {
        // Schemes other than http and https, and addresses of any other kind, fail; the failure is
        // still delivered from the event loop.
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
    fetch_.abort();
    deadline_.stop();
    busy_ = false;
}

void PlaylistResolver::readLocal(const MediaAddress& playlist, quint64 generation) {
    if (generation != generation_) return;
    QFile file;
    if (!rt::openExistingFile(file, playlist.target, QIODevice::ReadOnly)) {
        finishFailed();
        return;
    }
    // One byte past the limit tells a file cut by it from one that ends at it.
    QByteArray data = file.read(MaxPlaylistBytes + 1);
    // With the limit of 262144 bytes, a 300000-byte file reads 262145 bytes, so it is Cut and then
    // truncated to 262144; a file of exactly 262144 bytes is Whole.
    const bool cut = data.size() > MaxPlaylistBytes;
    data.truncate(MaxPlaylistBytes);
    handleContent(data, QByteArray(), cut ? PlaylistEnd::Cut : PlaylistEnd::Whole);
}

// Media, not a playlist: stop downloading it.
void PlaylistResolver::onBodyGrew() {
    // Only in BySniffing mode, and only once 4096 bytes have arrived; a ByName fetch always
    // downloads up to the limit.
    if (mode_ != Mode::BySniffing || fetch_.body().size() < SniffBytes) return;
    // Content that still looks like a playlist goes on downloading.
    if (playlistKindForContent(fetch_.body(), fetch_.contentType()) != PlaylistKind::None) return;
    fetch_.abort();
    deadline_.stop();
    finishFailed();
}

void PlaylistResolver::onFetched() {
    deadline_.stop();
    handleContent(fetch_.body(), fetch_.contentType(), fetch_.cut() ? PlaylistEnd::Cut : PlaylistEnd::Whole);
}

void PlaylistResolver::onDeadline() {
    fetch_.abort();
    finishFailed();
}

void PlaylistResolver::handleContent(const QByteArray& data, const QByteArray& contentType, PlaylistEnd end) {
    PlaylistKind kind = playlistKindForContent(data, contentType);
    // In ByName mode, content that shows no marker falls back to the kind given by the name; in
    // BySniffing mode the content alone decides.
    if (kind == PlaylistKind::None && mode_ == Mode::ByName) kind = current_.playlist;
    if (kind == PlaylistKind::None) {
        finishFailed();
        return;
    }
    QList<MediaAddress> entries;
    for (const QString& entry : parsePlaylist(kind, data, end)) {
        const MediaAddress address = classifyPlaylistEntry(entry, current_);
        // Entries that open nothing are dropped; if every entry is dropped, the result is
        // failed(), never an empty list.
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
