#pragma once
// File names on Linux are bytes, and old song collections hold names that are not UTF-8 (a
// Latin-1 "caf\xe9.mp3"). Such a name still has to list and open: read from the disk it becomes
// a text in which each byte that is no part of valid UTF-8 is kept as the code U+DC80 + byte (a
// lone surrogate, which no valid name can hold), so the text turns back into the very same bytes.
// Valid UTF-8 names are plain texts, unchanged.
#include <QByteArray>
#include <QString>

namespace rt {

QString decodeFileName(const QByteArray& bytes);
// The bytes of a name or path that decodeFileName gave, or any text (as UTF-8).
QByteArray encodeFileName(const QString& name);
// Whether the text keeps bytes that are not UTF-8.
bool holdsRawBytes(const QString& name);
// For showing: each kept byte becomes the replacement character U+FFFD.
QString displayFileName(const QString& name);

}  // namespace rt
