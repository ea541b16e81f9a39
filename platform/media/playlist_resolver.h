#pragma once
// Turns a playlist file that libmpv does not read (.asx and kin, .wpl, .ram) into the first
// stream it names. Files on this machine are read directly; files on the network are fetched
// asynchronously with a bounded size and time, so the GUI thread never waits. A playlist that
// names another playlist is followed a few levels deep.
#include "media/media_address.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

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

    // Starts over with `playlist`, dropping any resolution in progress. The answer always comes
    // later, from the event loop, as resolved() or failed().
    void start(const MediaAddress& playlist, Mode mode);
    void cancel();
    bool busy() const { return busy_; }

signals:
    void resolved(const media::MediaAddress& entry);
    void failed();

private:
    void step(const MediaAddress& playlist);
    void readLocal(const MediaAddress& playlist, quint64 generation);
    void fetch(const MediaAddress& playlist);
    void onReadyRead();
    void onFinished();
    void onDeadline();
    void dropReply();
    void handleContent(const QByteArray& data, const QByteArray& contentType);
    void finishFailed();

    QNetworkAccessManager* network();

    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
    QByteArray received_;
    MediaAddress current_;
    Mode mode_ = Mode::ByName;
    int depth_ = 0;
    quint64 generation_ = 0;
    bool busy_ = false;
};

}  // namespace media
