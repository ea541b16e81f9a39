#pragma once
// Reads a playlist file that libmpv does not read itself (.asx and kin, .wpl, .ram) into the
// addresses it names, in their order. Files on this machine are read directly; files on the
// network are fetched asynchronously with a bounded size and time, so the GUI thread never waits.
// A file cut at the size limit gives only the entries the cut left whole.
// Trying the entries, and following a playlist that names another, is the caller's part.
#include "media/http_fetch.h"
#include "media/media_address.h"
#include "media/playlist_parser.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

namespace media {

class PlaylistResolver : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        ByName,      // the address names a playlist by its extension
        BySniffing,  // libmpv could not play the address: is it a playlist after all?
    };

    explicit PlaylistResolver(QObject* parent = nullptr);
    ~PlaylistResolver() override;

    // Starts over with `playlist`, dropping any reading in progress. The answer always comes
    // later, from the event loop, as entriesRead() (never empty) or failed().
    void start(const MediaAddress& playlist, Mode mode);
    void cancel();
    bool busy() const { return busy_; }

signals:
    // The entries that open something, in the playlist's order; relative ones resolved, and
    // none that a playlist from the network may not name (a file of this machine).
    void entriesRead(const QList<media::MediaAddress>& entries);
    void failed();

private:
    void readLocal(const MediaAddress& playlist, quint64 generation);
    void onBodyGrew();
    void onFetched();
    void onDeadline();
    void handleContent(const QByteArray& data, const QByteArray& contentType, PlaylistEnd end);
    void finishFailed();

    HttpFetch fetch_;
    QTimer deadline_;
    MediaAddress current_;
    Mode mode_ = Mode::ByName;
    quint64 generation_ = 0;
    bool busy_ = false;
};

}  // namespace media
