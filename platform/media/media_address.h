#pragma once
// What a player is given: nothing, a local file, a network address, or something it cannot open;
// and what libmpv is handed for it.
#include "media/playlist_kind.h"

#include <QString>
#include <QUrl>

namespace media {

struct MediaAddress {
    enum class Kind {
        None,       // the empty text
        LocalFile,  // an existing, readable file
        Network,    // a well-formed address of a streaming scheme
        Invalid,    // a missing file, a folder, a broken address, a scheme no player opens
    };
    Kind kind = Kind::None;
    QString text;    // as written, blanks around it trimmed
    QString target;  // for libmpv: an absolute path, or the percent-encoded address
    QUrl url;        // where it lives (file URL for local files); playlist entries resolve against it
    PlaylistKind playlist = PlaylistKind::None;  // by extension

    bool opensSomething() const { return kind == Kind::LocalFile || kind == Kind::Network; }
};

// The schemes the players open over the network.
bool isStreamingScheme(const QString& scheme);

MediaAddress classifyAddress(const QString& written);

// An entry read from a playlist: relative entries resolve against the playlist's own place.
// A playlist fetched from the network may send the player only to network streams, never to a
// file on this machine.
MediaAddress classifyPlaylistEntry(const QString& entry, const MediaAddress& playlist);

}  // namespace media
