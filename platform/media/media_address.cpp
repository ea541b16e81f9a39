#include "media/media_address.h"

#include "runtime/file_names.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace media {
namespace {

// A scheme is at least two letters: "c:" of a drive-letter path is not one.
bool hasScheme(const QString& text) {
    const QUrl url(text, QUrl::TolerantMode);
    return url.scheme().size() > 1 && text.contains(u"://");
}

// Percent-encodes what may not stand in an address (blanks, controls, quotes, non-ASCII) and
// leaves everything else, escapes included, as written.
QString encodeForTransfer(const QString& text) {
    static const QByteArray unsafe = QByteArrayLiteral(" \"<>\\^`{|}");
    QString out;
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x20 || c >= 0x7F || unsafe.contains(byte))
            out += QLatin1Char('%') + QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QLatin1Char(byte);
    }
    return out;
}

MediaAddress invalid(const QString& text) {
    MediaAddress address;
    address.kind = MediaAddress::Kind::Invalid;
    address.text = text;
    return address;
}

// A readable regular file, looked up by its real bytes: a name read from a folder list may hold
// bytes that are not UTF-8 (see rt::decodeFileName).
bool isReadableFile(const QString& path) {
    const QByteArray bytes = rt::encodeFileName(path);
    struct stat info {};
    return stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode) && access(bytes.constData(), R_OK) == 0;
}

MediaAddress localFile(const QString& text, const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0)) || !isReadableFile(path)) return invalid(text);
    MediaAddress address;
    address.kind = MediaAddress::Kind::LocalFile;
    address.text = text;
    // Absolute, so that libmpv never reads a name as one of its own protocols.
    address.target = QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    address.url = QUrl::fromLocalFile(address.target);
    address.playlist = playlistKindForName(address.target.mid(address.target.lastIndexOf(QLatin1Char('/')) + 1));
    return address;
}

MediaAddress networkAddress(const QString& text, const QUrl& url) {
    if (!url.isValid() || !isStreamingScheme(url.scheme()) || url.host().isEmpty()) return invalid(text);
    MediaAddress address;
    address.kind = MediaAddress::Kind::Network;
    address.text = text;
    // Blanks inside a path (a station address may carry one) go out percent-encoded; everything
    // else, escapes included, stays as written.
    address.target = encodeForTransfer(text);
    address.url = url;
    address.playlist = playlistKindForName(url.path());
    return address;
}

}  // namespace

bool isStreamingScheme(const QString& scheme) {
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mms"),
                                     QStringLiteral("mmsh"), QStringLiteral("mmst"),  QStringLiteral("rtsp"),
                                     QStringLiteral("rtmp")};
    return schemes.contains(scheme.toLower());
}

MediaAddress classifyAddress(const QString& written) {
    const QString text = written.trimmed();
    if (text.isEmpty()) return {};
    if (!hasScheme(text)) return localFile(text, text);
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isLocalFile()) return localFile(text, url.toLocalFile());
    return networkAddress(text, url);
}

MediaAddress classifyPlaylistEntry(const QString& entry, const MediaAddress& playlist) {
    const QString text = entry.trimmed();
    if (text.isEmpty()) return invalid(text);
    // Only a local name keeps bytes that are not UTF-8; an address gets the replacement character.
    if (playlist.kind == MediaAddress::Kind::Network) {
        const QUrl resolved = playlist.url.resolved(QUrl(rt::displayFileName(text), QUrl::TolerantMode));
        return networkAddress(resolved.toString(QUrl::FullyEncoded), resolved);
    }
    if (hasScheme(text)) return classifyAddress(rt::displayFileName(text));
    const QString folder = QFileInfo(playlist.target).absolutePath();
    return localFile(text, QDir(folder).filePath(text));
}

}  // namespace media
