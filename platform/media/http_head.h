#pragma once
// The head of an HTTP answer (status line and header lines), as far as a playlist fetch needs it.
#include <QByteArray>

#include <optional>

namespace media {

struct HttpHead {
    int status = 0;
    QByteArray contentType;
    std::optional<qint64> contentLength;
    QByteArray location;  // where a redirect points, as sent
};

// Where the body starts in `bytes` (after the blank line that ends the head; a bare "\n" ends a
// line too, as lenient servers send it), or -1 while the head is still incomplete.
qsizetype endOfHttpHead(const QByteArray& bytes);

// The status and the headers of a complete head; nullopt when the status line is not one.
// "ICY 200 OK", which old radio servers send, counts as HTTP.
std::optional<HttpHead> parseHttpHead(const QByteArray& head);

}  // namespace media
