#pragma once
// Reads the addresses a playlist file lists, in their order, as written in the file (relative
// ones are resolved by the caller, who knows where the file came from).
#include "media/playlist_kind.h"

#include <QByteArray>
#include <QStringList>

namespace media {

// Playlists in the wild are often not well-formed XML (bare "&" in addresses, tags left open),
// so the entries are found by scanning the tags rather than by an XML parser that would stop at
// the first fault. Tag and attribute names match in any case; comments are skipped.
QStringList parsePlaylist(PlaylistKind kind, const QByteArray& data);

}  // namespace media
