#pragma once
// Real files for the tag object's tests: a temporary folder, byte-exact writers and readers,
// ID3v1 trailers and MPEG frame headers built by hand, and MP3 files made by the encoders.
#include "temporary_folder.h"
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace mp3test {

// An ID3v1 trailer: the three letters, then the five fields padded with `pad` to their widths,
// then the genre byte.
QByteArray trailer(const QByteArray& title, const QByteArray& artist = {}, const QByteArray& album = {},
                   const QByteArray& year = {}, const QByteArray& comment = {}, unsigned char genre = 0,
                   const QByteArray& letters = "TAG", char pad = ' ');

// `size` bytes of a pattern that holds no frame sync (no 0xFF), for "audio" around the parts
// a test places.
QByteArray filler(qsizetype size, unsigned seed = 1);

// Number of descriptors this process holds open.
int openDescriptorCount();

// Whether an encoder program can be run.
bool haveProgram(const char* name);

// Fails the current test (and returns false) when the program does not exit with 0.
bool runProgram(const QString& program, const QStringList& arguments);

// Encodes `seconds` of a tone into an MP3 file at `path` (MPEG-1 Layer III, 32 kbit/s mono at
// 32 kHz: small and quick to make, no tag of any kind); false when the encoder failed.
bool encodeTone(const QString& path, int seconds);

class TempFolder : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes the file and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    static QByteArray read(const QString& path);

private:
    testing_support::TemporaryFolder dir_;
};

}  // namespace mp3test
