#pragma once
// Text helpers for reading playlist files.
#include <QByteArray>
#include <QString>

namespace media {

// Playlist files come as UTF-8 or, with a byte-order mark, as UTF-16. Bytes of a UTF-8 file
// that are not UTF-8 are kept as rt::decodeFileName keeps them.
QString decodePlaylistText(const QByteArray& data);

// Replaces the XML character references (&amp; &lt; &gt; &quot; &apos; &#NN; &#xNN;); any other
// "&" stays as written, as many hand-made playlists carry bare ampersands in their addresses.
QString decodeXmlEntities(const QString& text);

}  // namespace media
