/*
 * Loads picture and cursor files. It checks that the file exists first, so a missing file and an
 * undecodable one raise different errors. A cursor file is read a second time for its .cur hot
 * spot.
 */
#include "forms/picture.h"

#include "runtime/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace forms {
namespace {

QImage readImage(const QString& path) {
    if (!QFileInfo::exists(path)) rt::raise(rt::ErrFileNotFound);
    QImageReader reader(path);
    // The content, not the extension, picks the decoder, so a misnamed file still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) rt::raise(rt::ErrInvalidPicture);
    return image;
}

// A .cur file starts with a 6-byte directory header (type 2) followed by 16-byte entries whose
// bytes 4..7 hold the hot spot of that image.
std::optional<QPoint> curHotSpot(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = file.read(22);
    if (head.size() < 22) return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    // The first word must be 0 and the second 2. The first entry begins at byte 6, so its hot
    // spot's x and y are the words at 10 and 12, and 6 + 16 = 22 bytes must be read.
    if (qFromLittleEndian<quint16>(bytes) != 0 || qFromLittleEndian<quint16>(bytes + 2) != 2) return std::nullopt;
    return QPoint(qFromLittleEndian<quint16>(bytes + 10), qFromLittleEndian<quint16>(bytes + 12));
}

}  // namespace

Picture LoadPicture(const QString& path) {
    if (path.isEmpty()) return Picture();
    return Picture(readImage(path));
}

CursorPicture LoadCursorPicture(const QString& path, QPoint hotSpot) {
    const QImage image = readImage(path);
    return CursorPicture{QPixmap::fromImage(image), curHotSpot(path).value_or(hotSpot)};
}

}  // namespace forms
