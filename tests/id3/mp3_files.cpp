/*
 * Builds the byte-level inputs for the ID3 and MP3 tests: hand-made ID3v1 trailers, filler "audio"
 * with no 0xFF byte, and real MP3 files made by running ffmpeg. runProgram is the one place a
 * child process is started and waited on. encodeTone goes through it, so a failed encode both
 * marks the current test failed and returns false. TempFolder writes and reads whole files by name
 * in the per-test temporary folder, so tests can place exact bytes and read them back.
 */
#include "mp3_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace mp3test {

QByteArray trailer(const QByteArray& title, const QByteArray& artist, const QByteArray& album, const QByteArray& year,
                   const QByteArray& comment, unsigned char genre, const QByteArray& letters, char pad) {
    // Each field is first cut to its width and then padded with pad: "Hi" at width 4 becomes "Hi"
    // plus two pad bytes. With three letters the whole trailer is 3+30+30+30+4+30+1 = 128 bytes.
    const auto field = [pad](const QByteArray& text, int width) { return text.left(width).leftJustified(width, pad); };
    QByteArray bytes = letters;
    bytes += field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) + field(comment, 30);
    bytes += static_cast<char>(genre);
    return bytes;
}

QByteArray filler(qsizetype size, unsigned seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    unsigned state = seed;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // The top bits of the state are taken modulo 0xFF, which keeps every byte below 0xFF so no
        // frame sync can appear. The same seed gives the same bytes on every run.
        bytes[i] = static_cast<char>((state >> 16) % 0xFF);  // 0x00..0xFE
    }
    return bytes;
}

int openDescriptorCount() {
    // Counts the entries listed in /proc/self/fd, so the result depends on a procfs being mounted.
    return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot).size());
}

bool haveProgram(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

bool runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 s. A program that never starts, or outlasts the wait, leaves finished
    // false.
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    // The EXPECT above marks the test failed and logs stderr but does not stop it, so callers rely
    // on this flag to stop early.
    return finished && process.exitCode() == 0;
}

bool encodeTone(const QString& path, int seconds) {
    // "-write_xing 0" leaves out the Xing info frame and "-id3v2_version 0" the ID3v2 header, so
    // the file holds bare MPEG frames. "-y" overwrites a file already at path.
    return runProgram(QStringLiteral("ffmpeg"), {"-v",
                                                 "error",
                                                 "-y",
                                                 "-f",
                                                 "lavfi",
                                                 "-i",
                                                 QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                                                 "-ar",
                                                 "32000",
                                                 "-ac",
                                                 "1",
                                                 "-c:a",
                                                 "libmp3lame",
                                                 "-b:a",
                                                 "32k",
                                                 "-write_xing",
                                                 "0",
                                                 "-id3v2_version",
                                                 "0",
                                                 path});
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString file = path(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // These are EXPECTs, not ASSERTs: on a failed open or a short write the test is marked failed,
    // but the path is still returned.
    EXPECT_EQ(out.write(bytes), bytes.size());
    return file;
}

QByteArray TempFolder::read(const QString& path) {
    QFile in(path);
    // A missing or unreadable file gives an empty array, the same as an empty file does.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

}  // namespace mp3test
