// The object's state: Reset, the text and genre properties, loading a file.
#include "cIDV3.h"

#include "runtime/errors.h"
#include "runtime/file_open.h"

namespace {

// `text` left-aligned in a field of `length` characters: padded with blanks or cut. A cut never
// splits a character outside the Basic Multilingual Plane: its lone first half becomes a blank.
QString fixedField(const QString& text, int length) {
    QString field = text.left(length);
    if (field.size() == length && field.back().isHighSurrogate()) field.chop(1);
    return field.leftJustified(length, QLatin1Char(' '));
}

// The field without its trailing blanks; other trailing characters (zero bytes) stay.
QString withoutTrailingBlanks(const QString& field) {
    qsizetype end = field.size();
    while (end > 0 && field[end - 1] == QLatin1Char(' ')) --end;
    return field.left(end);
}

}  // namespace

cIDV3::cIDV3() { Reset(); }

void cIDV3::Reset() {
    genre_ = 12;
    title_ = fixedField({}, TitleLength);
    artist_ = fixedField({}, ArtistLength);
    album_ = fixedField({}, AlbumLength);
    comment_ = fixedField({}, CommentLength);
    year_ = fixedField({}, YearLength);
    FileBytes_ = 0;
    Seconds_ = 0;
    MpegVersion_ = 0;
    LayerVersion_ = 0;
    Kbits_ = 0;
    Frames_ = 0;
    Hz_ = 0;
    Channels_ = 0;
    Mode_.clear();
    PrivateBit_.clear();
    CRCs_.clear();
    Copyrighted_.clear();
    Original_.clear();
    Emphasis_.clear();
}

// A file whose length can be known: a regular file (or a link to one). Folders, devices and
// pipes are not files to tag; a pipe would block the reads.
bool cIDV3::FileExists(const QString& path) { return rt::pathFacts(path).isFile; }

void cIDV3::setFilename(const QString& vData) {
    Reset();
    if (FileExists(vData)) {
        fileName_ = vData;
        ReadAll();
    } else {
        fileName_.clear();
    }
}

void cIDV3::ReadAll() {
    if (!FileExists(fileName_)) return;
    if (HasTag()) readTagRecord();
    ParseHeader();
}

void cIDV3::setComments(const QString& vData) { comment_ = fixedField(vData, CommentLength); }
QString cIDV3::Comments() const { return withoutTrailingBlanks(comment_); }
void cIDV3::setYear(const QString& vData) { year_ = fixedField(vData, YearLength); }
QString cIDV3::Year() const { return withoutTrailingBlanks(year_); }
void cIDV3::setAlbum(const QString& vData) { album_ = fixedField(vData, AlbumLength); }
QString cIDV3::Album() const { return withoutTrailingBlanks(album_); }
void cIDV3::setArtist(const QString& vData) { artist_ = fixedField(vData, ArtistLength); }
QString cIDV3::Artist() const { return withoutTrailingBlanks(artist_); }
void cIDV3::setTitle(const QString& vData) { title_ = fixedField(vData, TitleLength); }
QString cIDV3::Title() const { return withoutTrailingBlanks(title_); }

void cIDV3::setGenre(int32_t vData) {
    if (vData < 0 || vData > 255) rt::raise(rt::ErrOverflow);
    genre_ = static_cast<uint8_t>(vData);
}
