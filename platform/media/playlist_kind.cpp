/*
 * Decides which of the playlist kinds that libmpv leaves unread a file name or a response stands
 * for. The content test looks for ASX markers first, then WPL markers, and only then at the
 * RealAudio content types.
 */
#include "media/playlist_kind.h"

#include "media/playlist_text.h"

#include <QFileInfo>

namespace media {

PlaylistKind playlistKindForName(const QString& pathOrName) {
    const QString suffix = QFileInfo(pathOrName).suffix().toLower();
    if (suffix == u"asx" || suffix == u"wax" || suffix == u"wmx" || suffix == u"wvx") return PlaylistKind::Asx;
    if (suffix == u"wpl") return PlaylistKind::Wpl;
    if (suffix == u"ram") return PlaylistKind::Ram;
    return PlaylistKind::None;
}

PlaylistKind playlistKindForContent(const QByteArray& head, const QByteArray& contentType) {
    constexpr qsizetype SniffedChars = 4096;
    // Up to four bytes are taken for each of the 4096 characters kept, so a text of wide
    // characters is still searched over its first 4096.
    const QString text = decodePlaylistText(head.left(SniffedChars * 4)).left(SniffedChars).toLower();
    if (text.trimmed().startsWith(u"[reference]") || text.contains(u"<asx")) return PlaylistKind::Asx;
    if (text.contains(u"<?wpl") || text.contains(u"<smil")) return PlaylistKind::Wpl;
    // Parameters are dropped: "Audio/X-PN-RealAudio; charset=x" compares as
    // "audio/x-pn-realaudio".
    const QByteArray type = contentType.split(';').value(0).trimmed().toLower();
    if (type == "audio/x-pn-realaudio" || type == "audio/vnd.rn-realaudio" || type == "audio/x-pn-realaudio-plugin")
        return PlaylistKind::Ram;
    return PlaylistKind::None;
}

}  // namespace media
