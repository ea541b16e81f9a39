// The ID3v1 trailer in the file: test for it, read it, write it and blank it. Every routine
// opens the file itself, by the name's real bytes, and closes it on every path.
#include "cIDV3.h"
#include "cIDV3_ansi.h"
#include "file_end_replace.h"
#include "runtime/file_open.h"

#include <QFile>

namespace {

constexpr qint64 TrailerSize = 128;  // "TAG" and the record
constexpr qint64 RecordSize = 125;   // title, artist, album, year, comment, genre

// A file that nobody may write to is read-only to the user, a superuser included, who could
// otherwise write through the mark.
bool markedReadOnly(const QString& path) { return !rt::pathFacts(path).writeBitSet; }

}  // namespace

bool cIDV3::HasTag() const {
    if (!FileExists(fileName_)) return false;
    QFile file;
    if (!rt::openExistingFile(file, fileName_, QIODevice::ReadOnly)) return false;
    const qint64 length = file.size();
    if (length < TrailerSize || !file.seek(length - TrailerSize)) return false;
    return file.read(3).compare("TAG", Qt::CaseInsensitive) == 0;
}

void cIDV3::readTagRecord() {
    QFile file;
    if (!rt::openExistingFile(file, fileName_, QIODevice::ReadOnly)) return;
    const qint64 length = file.size();
    if (length < RecordSize || !file.seek(length - RecordSize)) return;
    const QByteArray record = file.read(RecordSize);
    if (record.size() != RecordSize) return;
    title_ = ansi::decode(record.mid(0, TitleLength));
    artist_ = ansi::decode(record.mid(30, ArtistLength));
    album_ = ansi::decode(record.mid(60, AlbumLength));
    year_ = ansi::decode(record.mid(90, YearLength));
    comment_ = ansi::decode(record.mid(94, CommentLength));
    genre_ = static_cast<uint8_t>(record[124]);
}

QByteArray cIDV3::trailerBytes() const {
    QByteArray bytes("TAG");
    bytes += ansi::encode(title_);
    bytes += ansi::encode(artist_);
    bytes += ansi::encode(album_);
    bytes += ansi::encode(year_);
    bytes += ansi::encode(comment_);
    bytes += static_cast<char>(genre_);
    return bytes;
}

// The save replaces the file's end as one step (see file_end_replace.h): a crash leaves the old
// tag or the new one, never a mix, and never touches the audio.
bool cIDV3::WriteTag() {
    if (!FileExists(fileName_)) return false;
    const bool tagged = HasTag();
    if (markedReadOnly(fileName_)) return false;
    const qint64 length = rt::pathFacts(fileName_).size;
    return id3::replaceFileEnd(fileName_, tagged ? length - TrailerSize : length, trailerBytes());
}

bool cIDV3::ClearTag() {
    if (!FileExists(fileName_)) return false;
    if (!HasTag()) return true;
    if (markedReadOnly(fileName_)) return false;
    QFile file;
    if (!rt::openExistingFile(file, fileName_, QIODevice::ReadOnly)) return false;
    const qint64 length = file.size();
    if (!file.seek(length - 1)) return false;
    // Blanks "TAG" and the texts; the genre byte stays and the length is kept.
    const QByteArray genre = file.read(1);
    if (genre.size() != 1) return false;
    return id3::replaceFileEnd(fileName_, length - TrailerSize, QByteArray(TrailerSize - 1, '\0') + genre);
}
