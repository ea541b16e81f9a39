// Fuzz target: arbitrary bytes loaded as an MP3 file into the tag object, its tag written back,
// reloaded and cleared. Besides the sanitizers it checks what must hold for any file: a write
// changes nothing before the trailer, what was written reads back, and tag text round-trips
// through the code page.
#include "cIDV3.h"
#include "cIDV3_ansi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray readFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) std::abort();
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.mp3"));
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeFile(path, input);

    check(ansi::encode(ansi::decode(input)) == input);

    cIDV3 tag;
    tag.setFilename(path);
    check(tag.FileBytes() == static_cast<int32_t>(size));
    check(tag.InfoString().count(QStringLiteral("\r\n")) == 9);
    check(tag.Genre() >= 0 && tag.Genre() <= 255);
    (void)tag.GenreText(static_cast<int16_t>(tag.Genre()));
    const bool tagged = tag.HasTag();
    check(!tagged || size >= 128);

    // New texts taken from the input itself, written back over (or after) the tag.
    const QString text = ansi::decode(input.left(40));
    tag.setTitle(text);
    tag.setArtist(text.mid(5));
    tag.setYear(text.mid(3));
    tag.setComments(text.mid(1));
    check(tag.WriteTag());
    const QByteArray written = readFile(path);
    const qsizetype kept = tagged ? input.size() - 128 : input.size();
    check(written.size() == kept + 128);
    check(written.left(kept) == input.left(kept));

    cIDV3 reloaded;
    reloaded.setFilename(path);
    check(reloaded.HasTag());
    check(reloaded.Title() == tag.Title());
    check(reloaded.Artist() == tag.Artist());
    check(reloaded.Year() == tag.Year());
    check(reloaded.Comments() == tag.Comments());
    check(reloaded.Genre() == tag.Genre());

    check(reloaded.ClearTag());
    check(!reloaded.HasTag());
    check(readFile(path).size() == written.size());
    return 0;
}
