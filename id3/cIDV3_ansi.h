#pragma once
// Tag text in the ANSI code page, Windows-1252: one byte a character.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the Latin-1 characters of the same value; 0x80-0x9F hold
// the typographic characters of the code page. Its five unassigned bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as the control characters of the same value and write back as those bytes,
// so that any tag round-trips unchanged. A character the code page cannot hold — including
// each half of a character outside the Basic Multilingual Plane — is written as "?", one byte
// for one UTF-16 unit, so fixed-width fields keep their width.
#include <QByteArray>
#include <QString>

namespace ansi {

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

}  // namespace ansi
