#pragma once
// The playlist files that libmpv does not read itself, recognised by the extension of their name
// or, for an address that turned out not to be playable, by what the server sent.
#include <QByteArray>
#include <QString>

namespace media {

enum class PlaylistKind {
    None,
    Asx,  // .asx .wax .wmx .wvx: <ref href=...> entries, or the "[Reference]" list with Ref1=
    Wpl,  // .wpl: <media src=...> entries
    Ram,  // .ram: one address a line
};

// By the extension of a file name or of an address's path (its query does not count).
PlaylistKind playlistKindForName(const QString& pathOrName);

// By the first bytes of a response and its content type; None when it is not one of ours
// (binary media served under a playlist's content type stays None).
PlaylistKind playlistKindForContent(const QByteArray& head, const QByteArray& contentType);

}  // namespace media
