#pragma once
// Reads the addresses a playlist file lists, in their order, as written in the file (relative
// ones are resolved by the caller, who knows where the file came from).
#include "media/playlist_kind.h"

#include <QByteArray>
#include <QStringList>

namespace media {

// Whether the data is the whole file or was cut at a size limit: the entry a cut tore is left
// out (an address cut short would send the player to a different place).
enum class PlaylistEnd { Whole, Cut };

// Playlists in the wild are often not well-formed XML (bare "&" in addresses, tags left open),
// so the entries are found by scanning the tags rather than by an XML parser that would stop at
// the first fault. Tag and attribute names match in any case; comments are skipped.
QStringList parsePlaylist(PlaylistKind kind, const QByteArray& data, PlaylistEnd end = PlaylistEnd::Whole);

}  // namespace media
