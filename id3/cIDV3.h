#pragma once
// cIDV3: the facts of one MP3 file — its ID3v1 tag (the 128-byte trailer, version 1.0 layout:
// 30-byte comment, genre byte last) and its first MPEG-1 Layer III frame header — and the ID3v1
// genre names.
//
// Assigning `filename` loads a file: the tag, then the frame facts and the summary `InfoString`.
// The caller edits the tag through the text properties and `Genre`, then writes it back with
// `WriteTag` or blanks it in the file with `ClearTag`. Tag text is stored one byte a character in
// Windows-1252 (see cIDV3_ansi.h). The object shows no messages: file routines report failure
// only through their Boolean results, and no file stays open between calls.
#include "runtime/errors.h"

#include <QString>
#include <array>
#include <cstdint>

class QFile;

// A list that the genre names can fill: the forms combo box (forms::ComboBox) or any list with
// the same three members.
template <typename List>
concept GenreList = requires(List list, const QString& item, int index) {
    list.Clear();
    list.AddItem(item);
    list.setListIndex(index);
};

class cIDV3 {
public:
    cIDV3();

    // Summary of the last parsed file: ten lines joined by CR LF.
    const QString& InfoString() const { return InfoString_; }

    // Frame facts of the loaded file.
    int32_t FileBytes() const { return FileBytes_; }
    int16_t Seconds() const { return Seconds_; }
    int16_t MpegVersion() const { return MpegVersion_; }
    int16_t LayerVersion() const { return LayerVersion_; }
    int16_t Kbits() const { return Kbits_; }
    int32_t Frames() const { return Frames_; }
    int32_t Hz() const { return Hz_; }
    const QString& Mode() const { return Mode_; }
    const QString& PrivateBit() const { return PrivateBit_; }
    const QString& CRCs() const { return CRCs_; }
    const QString& Copyrighted() const { return Copyrighted_; }
    const QString& Original() const { return Original_; }
    const QString& Emphasis() const { return Emphasis_; }
    int16_t Channels() const { return Channels_; }

    // Writing loads the file (tag, then frame facts); a path that is not an existing file
    // leaves the name empty and the facts blank, and keeps InfoString.
    void setFilename(const QString& vData);
    const QString& filename() const { return fileName_; }

    // Text fields: stored left-aligned in their fixed width (blank-padded or cut), read back
    // without trailing blanks.
    void setComments(const QString& vData);
    QString Comments() const;
    void setYear(const QString& vData);
    QString Year() const;
    void setAlbum(const QString& vData);
    QString Album() const;
    void setArtist(const QString& vData);
    QString Artist() const;
    void setTitle(const QString& vData);
    QString Title() const;

    // Returns/Sets current genre. A value outside 0 to 255 raises error 6 and changes nothing.
    void setGenre(int32_t vData);
    int32_t Genre() const { return genre_; }

    bool ClearTag();
    bool HasTag() const;
    bool WriteTag();

    // Returns genre item string based on input number from 0 to 147 ("Unknown" otherwise).
    QString GenreText(int16_t iGenreID) const;

    // Fills the combo box with the 148 genre names and selects entry iWhich; an iWhich outside
    // 0 to 147 becomes 0 (the caller's variable changes).
    // A step that fails is skipped and the next one runs.
    template <GenreList Combo>
    void FillComboGenre(Combo& inCombo, int16_t& iWhich) const;

    static constexpr int16_t GenreCount = 148;

    static constexpr int TitleLength = 30;
    static constexpr int ArtistLength = 30;
    static constexpr int AlbumLength = 30;
    static constexpr int YearLength = 4;
    static constexpr int CommentLength = 30;

private:
    void Reset();
    static bool FileExists(const QString& path);
    void ReadAll();
    void readTagRecord();
    QByteArray trailerBytes() const;
    void ParseHeader();
    int32_t xingFrameCount(QFile& file, qint64 frameStart) const;
    void decodeHeader(uint32_t header);
    void computeSeconds();
    void buildInfoString();

    QString fileName_;
    // The tag record (offsets 3 to 127 of the trailer), each text field exactly its length.
    QString title_;
    QString artist_;
    QString album_;
    QString year_;
    QString comment_;
    uint8_t genre_ = 12;

    int32_t FileBytes_ = 0;
    int16_t Seconds_ = 0;
    int16_t MpegVersion_ = 0;
    int16_t LayerVersion_ = 0;
    int16_t Kbits_ = 0;
    int32_t Frames_ = 0;
    int32_t Hz_ = 0;
    QString Mode_;
    QString PrivateBit_;
    QString CRCs_;
    QString Copyrighted_;
    QString Original_;
    QString Emphasis_;
    int16_t Channels_ = 0;
    QString InfoString_;
};

template <GenreList Combo>
void cIDV3::FillComboGenre(Combo& inCombo, int16_t& iWhich) const {
    if (iWhich < 0 || iWhich >= GenreCount) iWhich = 0;
    const auto skippingErrors = [](auto&& step) {
        try {
            step();
        } catch (const rt::RuntimeError&) {}
    };
    skippingErrors([&] { inCombo.Clear(); });
    for (int16_t i = 0; i < GenreCount; ++i) skippingErrors([&] { inCombo.AddItem(GenreText(i)); });
    skippingErrors([&] { inCombo.setListIndex(iWhich); });
}
