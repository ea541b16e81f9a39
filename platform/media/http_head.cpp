/*
 * Reads the head of an HTTP answer. endOfHttpHead finds where the head ends in a buffer that is
 * still growing, and parseHttpHead takes that prefix and pulls out the status and the three
 * headers a playlist fetch uses.
 */
#include "media/http_head.h"

#include <QList>

namespace media {

qsizetype endOfHttpHead(const QByteArray& bytes) {
    // Example: for "HTTP/1.0 200 OK\r\n\r\nbody" the first LF is at 16, followed by "\r\n" at 17
    // and 18, so 19 is returned, the offset of "body".
    for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') return i + 2;
        if (i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n') return i + 3;
    }
    return -1;
}

std::optional<HttpHead> parseHttpHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    // Trimming drops a CRLF line's trailing "\r" before the line is split on single spaces.
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    const QByteArray protocol = statusLine.value(0);
    if (!protocol.startsWith("HTTP/") && protocol != "ICY") return std::nullopt;
    bool ok = false;
    HttpHead parsed;
    parsed.status = statusLine.value(1).toInt(&ok);
    if (!ok || parsed.status < 100 || parsed.status > 999) return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines with no colon or an empty name are skipped. Of repeated headers, the last one
        // wins.
        if (colon <= 0) continue;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        if (name == "content-type") {
            parsed.contentType = value;
        } else if (name == "location") {
            parsed.location = value;
        } else if (name == "content-length") {
            const qint64 length = value.toLongLong(&ok);
            // A negative or non-numeric Content-Length is ignored, leaving the length unknown.
            if (ok && length >= 0) parsed.contentLength = length;
        }
    }
    return parsed;
}

}  // namespace media
