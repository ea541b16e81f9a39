// The tag object's fields and its ID3v1 trailer on real files: reading, writing, blanking, and
// what each routine leaves behind when the file cannot be written.
#include "cIDV3.h"
#include "mp3_files.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <QFile>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

using mp3test::filler;
using mp3test::trailer;

namespace {

class TagFile : public mp3test::TempFolder {};

// Lets one loop drive each text field through member pointers. `width` is the number of characters
// the field keeps: 30, or 4 for the year.
struct TextProperty {
    const char* name;
    int width;
    void (cIDV3::*set)(const QString&);
    QString (cIDV3::*get)() const;
};

const TextProperty TextProperties[] = {
    {"Title", 30, &cIDV3::setTitle, &cIDV3::Title},          {"Artist", 30, &cIDV3::setArtist, &cIDV3::Artist},
    {"Album", 30, &cIDV3::setAlbum, &cIDV3::Album},          {"Year", 4, &cIDV3::setYear, &cIDV3::Year},
    {"Comments", 30, &cIDV3::setComments, &cIDV3::Comments},
};

// Blank means every text field is empty and the genre is 12, which GenreText names "Other".
void expectBlankTag(const cIDV3& tag) {
    for (const auto& p : TextProperties) EXPECT_EQ((tag.*p.get)(), QString()) << p.name;
    EXPECT_EQ(tag.Genre(), 12);
}

TEST(cIDV3Fields, NewObjectIsBlank) {
    const cIDV3 tag;
    expectBlankTag(tag);
    EXPECT_EQ(tag.filename(), QString());
    // Before any file is loaded, even the summary text is empty.
    EXPECT_EQ(tag.InfoString(), QString());
    EXPECT_EQ(tag.FileBytes(), 0);
    EXPECT_EQ(tag.Seconds(), 0);
    EXPECT_EQ(tag.Kbits(), 0);
    EXPECT_EQ(tag.Hz(), 0);
    EXPECT_EQ(tag.Channels(), 0);
    EXPECT_EQ(tag.Mode(), QString());
    EXPECT_EQ(tag.Emphasis(), QString());
}

TEST(cIDV3Fields, TextIsPaddedOrCutToItsFieldAndReadWithoutTrailingBlanks) {
    struct Case {
        QString written;
        QString (*expected)(int width);
    };
    const QString thirtyFive = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
    // Text is cut to the field's width, and only trailing spaces are removed. Leading spaces and
    // tabs, including a trailing tab, come back as written.
    const Case cases[] = {
        {thirtyFive, [](int w) { return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789").left(w); }},
        {QString(), [](int) { return QString(); }},
        {QStringLiteral("ab  "), [](int) { return QStringLiteral("ab"); }},
        {QStringLiteral("  ab"), [](int) { return QStringLiteral("  ab"); }},      // leading blanks stay
        {QStringLiteral("a\tb\t"), [](int) { return QStringLiteral("a\tb\t"); }},  // only blanks are trimmed
    };
    for (const auto& p : TextProperties) {
        for (const auto& c : cases) {
            cIDV3 tag;
            (tag.*p.set)(c.written);
            // The same cases run for each of the five fields, each against a fresh object.
            EXPECT_EQ((tag.*p.get)(), c.expected(p.width)) << p.name << " <- " << c.written.toStdString();
        }
    }
}

TEST(cIDV3Fields, CutNeverSplitsACharacterOutsideTheBasicPlane) {
    cIDV3 tag;
    const QString note = QString::fromUtf8("\xF0\x9D\x84\x9E");  // one character, two UTF-16 units
    // 29 units + 2 for the note = 31, which is one past 30. The whole character is dropped rather
    // than half of it.
    tag.setTitle(QString(29, QLatin1Char('a')) + note);
    EXPECT_EQ(tag.Title(), QString(29, QLatin1Char('a')));
    // 28 + 2 = 30 units fit exactly, so the note is kept.
    tag.setTitle(QString(28, QLatin1Char('a')) + note);
    EXPECT_EQ(tag.Title(), QString(28, QLatin1Char('a')) + note);
}

TEST(cIDV3Fields, GenreOutsideAByteRaisesOverflowAndKeepsTheOldValue) {
    struct Case {
        int32_t value;
        bool accepted;
    };
    // Only 0 to 255 fit the genre byte. 256, -1 and 70000 each raise ErrOverflow.
    const Case cases[] = {{0, true}, {12, true}, {255, true}, {256, false}, {-1, false}, {70000, false}};
    for (const auto& c : cases) {
        cIDV3 tag;
        tag.setGenre(99);
        if (c.accepted) {
            tag.setGenre(c.value);
            EXPECT_EQ(tag.Genre(), c.value);
        } else {
            try {
                tag.setGenre(c.value);
                ADD_FAILURE() << "no error for " << c.value;
            } catch (const rt::RuntimeError& e) {
                EXPECT_EQ(e.number(), rt::ErrOverflow);
            }
            // After a rejected value, the genre must still be 99.
            EXPECT_EQ(tag.Genre(), 99) << c.value;
        }
    }
}

TEST_F(TagFile, HasTagLooksForTheThreeLettersAt128BytesFromTheEndInAnyCase) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool tagged;
    };
    // Only the three bytes at size − 128 are checked, in any case. One extra byte after the
    // trailer moves them out of place. A file of 127 bytes or fewer is too short to hold a tag.
    const Case cases[] = {
        {"exactly a tag", trailer("Song"), true},
        {"audio then tag", filler(4000) + trailer("Song"), true},
        {"lower case", filler(300) + trailer("Song", {}, {}, {}, {}, 0, "tag"), true},
        {"mixed case", filler(300) + trailer("Song", {}, {}, {}, {}, 0, "tAg"), true},
        {"other letters", filler(300) + trailer("Song", {}, {}, {}, {}, 0, "TAX"), false},
        {"one byte off", filler(300) + trailer("Song") + "x", false},
        {"127 bytes", trailer("Song").left(127), false},
        {"empty", QByteArray(), false},
        {"no tag", filler(5000), false},
    };
    for (const auto& c : cases) {
        cIDV3 tag;
        tag.setFilename(write(QStringLiteral("case.mp3"), c.bytes));
        EXPECT_EQ(tag.HasTag(), c.tagged) << c.name;
    }
}

TEST_F(TagFile, LoadingReadsTheTagFields) {
    const QString file = write("tagged.mp3", filler(2000) + trailer("Title", "Artist", "Album", "1999", "Comment", 17));
    cIDV3 tag;
    tag.setFilename(file);
    EXPECT_EQ(tag.filename(), file);
    EXPECT_EQ(tag.Title(), QStringLiteral("Title"));
    EXPECT_EQ(tag.Artist(), QStringLiteral("Artist"));
    EXPECT_EQ(tag.Album(), QStringLiteral("Album"));
    EXPECT_EQ(tag.Year(), QStringLiteral("1999"));
    EXPECT_EQ(tag.Comments(), QStringLiteral("Comment"));
    EXPECT_EQ(tag.Genre(), 17);

    // A file of exactly 128 bytes is all tag; zero padding comes back as zero characters.
    tag.setFilename(write("only.mp3", trailer("Zero", {}, {}, {}, {}, 200, "TAG", '\0')));
    EXPECT_EQ(tag.Title(), QStringLiteral("Zero") + QString(26, QChar(0)));
    EXPECT_EQ(tag.Genre(), 200);

    // The next file starts from blank fields: no tag, nothing carried over.
    tag.setFilename(write("untagged.mp3", filler(3000)));
    expectBlankTag(tag);
}

TEST_F(TagFile, MissingPathLeavesNameEmptyFieldsBlankAndTheSummary) {
    cIDV3 tag;
    tag.setFilename(
        write("first.mp3", QByteArray("\xFF\xFB\x90\x64", 4) + filler(996) + trailer("First", {}, {}, {}, {}, 3)));
    const QString summary = tag.InfoString();
    ASSERT_TRUE(summary.startsWith(QStringLiteral("Size: 1128 bytes")));

    // The three paths are a missing file, an empty name and the folder itself. Each clears the
    // name, blanks the fields and sets FileBytes to 0. Yet InfoString still returns the previous
    // file's summary, and every file routine reports failure.
    for (const QString& missing : {path("gone.mp3"), QString(), path("")}) {
        tag.setFilename(missing);
        EXPECT_EQ(tag.filename(), QString());
        expectBlankTag(tag);
        EXPECT_EQ(tag.FileBytes(), 0);
        EXPECT_EQ(tag.InfoString(), summary);
        EXPECT_FALSE(tag.HasTag());
        EXPECT_FALSE(tag.WriteTag());
        EXPECT_FALSE(tag.ClearTag());
    }
    // A failed WriteTag must not create the missing file.
    EXPECT_FALSE(QFile::exists(path("gone.mp3")));
}

TEST_F(TagFile, WriteTagAppendsToAnUntaggedFileAndChangesNothingBefore) {
    struct Case {
        const char* name;
        qsizetype size;
    };
    // Even a 0-byte file or one shorter than 128 bytes gets the tag appended; it is never taken as
    // a tag itself.
    for (const Case c : {Case{"a million bytes", 1000000}, Case{"shorter than a tag", 100}, Case{"empty", 0}}) {
        const QByteArray audio = filler(c.size, 7);
        const QString file = write("plain.mp3", audio);
        cIDV3 tag;
        tag.setFilename(file);
        tag.setTitle(QStringLiteral("New title"));
        tag.setArtist(QStringLiteral("Someone"));
        tag.setYear(QStringLiteral("2004"));
        tag.setGenre(12);
        ASSERT_TRUE(tag.WriteTag()) << c.name;

        const QByteArray after = read(file);
        ASSERT_EQ(after.size(), c.size + 128) << c.name;
        EXPECT_TRUE(after.startsWith(audio)) << c.name;
        // Fields left unset are written empty, and the year fills its 4 bytes exactly.
        EXPECT_EQ(after.right(128), trailer("New title", "Someone", {}, "2004", {}, 12)) << c.name;
        EXPECT_TRUE(tag.HasTag());
    }
}

TEST_F(TagFile, WriteTagReplacesAnExistingTagInCapitals) {
    const QByteArray audio = filler(5000, 3);
    // The old trailer starts with lower-case "tag". It is still recognised, and the rewrite puts
    // back "TAG" in capitals.
    const QString file = write("tagged.mp3", audio + trailer("Old", "Old", "Old", "1970", "Old", 5, "tag"));
    cIDV3 tag;
    tag.setFilename(file);
    EXPECT_EQ(tag.Genre(), 5);
    tag.setTitle(QStringLiteral("A title that is far too long to fit"));
    tag.setComments(QString());
    tag.setGenre(147);
    ASSERT_TRUE(tag.WriteTag());

    const QByteArray after = read(file);
    // The length is unchanged: an existing trailer is overwritten in place, not added to.
    ASSERT_EQ(after.size(), audio.size() + 128);
    EXPECT_TRUE(after.startsWith(audio));
    // The title is cut to its first 30 characters, ending in "long t".
    EXPECT_EQ(after.right(128), trailer("A title that is far too long t", "Old", "Old", "1970", {}, 147));

    cIDV3 reloaded;
    reloaded.setFilename(file);
    EXPECT_EQ(reloaded.Title(), QStringLiteral("A title that is far too long t"));
    EXPECT_EQ(reloaded.Comments(), QString());
    EXPECT_EQ(reloaded.Genre(), 147);
}

TEST_F(TagFile, TagTextIsWrittenInWindows1252) {
    const QString file = write("accents.mp3", filler(500));
    cIDV3 tag;
    tag.setFilename(file);
    tag.setTitle(QString::fromUtf8("Café – “Ω” €"));
    ASSERT_TRUE(tag.WriteTag());
    // The tag starts at 500, and the title follows the 3 letters "TAG", so its first 12 bytes
    // start at 503. The code page gives one byte per character.
    EXPECT_EQ(read(file).mid(500 + 3, 12), QByteArray("Caf\xE9 \x96 \x93?\x94 \x80"));

    tag.setFilename(file);
    // On read-back, Ω comes back as '?', because it has no place in Windows-1252.
    EXPECT_EQ(tag.Title(), QString::fromUtf8("Café – “?” €"));
}

TEST_F(TagFile, ClearTagBlanksAllButTheGenreByteAndKeepsTheLength) {
    const QByteArray audio = filler(3000, 5);
    const QString file = write("tagged.mp3", audio + trailer("Title", "Artist", "Album", "2001", "Comment", 42));
    cIDV3 tag;
    tag.setFilename(file);
    ASSERT_TRUE(tag.ClearTag());

    const QByteArray after = read(file);
    ASSERT_EQ(after.size(), audio.size() + 128);
    EXPECT_TRUE(after.startsWith(audio));
    // All 127 bytes before the genre become zero, the letters "TAG" included. Only the genre byte
    // 42 survives, which is why HasTag then reports no tag.
    EXPECT_EQ(after.right(128), QByteArray(127, '\0') + char(42));
    EXPECT_FALSE(tag.HasTag());
    EXPECT_EQ(tag.Title(), QStringLiteral("Title"));  // the object keeps its fields
    EXPECT_EQ(tag.Genre(), 42);
}

TEST_F(TagFile, ClearTagWithoutATagWritesNothingAndSucceeds) {
    for (const QByteArray& bytes : {filler(100), filler(4000), QByteArray()}) {
        const QString file = write("plain.mp3", bytes);
        cIDV3 tag;
        tag.setFilename(file);
        // Without a tag, ClearTag succeeds and writes nothing, whatever the file's length.
        EXPECT_TRUE(tag.ClearTag());
        EXPECT_EQ(read(file), bytes);
    }
}

TEST_F(TagFile, ReadOnlyFileIsRefusedAndStaysUnchanged) {
    for (const QByteArray& bytes : {filler(2000) + trailer("Kept", {}, {}, {}, {}, 9), filler(2000)}) {
        const QString file = write("locked.mp3", bytes);
        ASSERT_TRUE(
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        cIDV3 tag;
        tag.setFilename(file);
        tag.setTitle(QStringLiteral("Changed"));
        EXPECT_FALSE(tag.WriteTag());
        const bool tagged = tag.HasTag();
        // ClearTag fails on the locked tagged file, but succeeds on the untagged one, because
        // there is nothing to write.
        EXPECT_EQ(tag.ClearTag(), !tagged);  // without a tag there is nothing to clear
        EXPECT_EQ(read(file), bytes);
        EXPECT_EQ(tag.Title(), QStringLiteral("Changed"));
        // Write permission is given back so the file can be removed before the next pass.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(file);
    }
}

TEST_F(TagFile, FileDeletedAfterLoadingIsNotRecreated) {
    const QString file = write("song.mp3", filler(2000) + trailer("Song"));
    cIDV3 tag;
    tag.setFilename(file);
    ASSERT_TRUE(QFile::remove(file));
    // The file routines check the file on disk each time they run, so a file deleted after loading
    // makes them fail. The stored name stays as it was.
    EXPECT_FALSE(tag.HasTag());
    EXPECT_FALSE(tag.WriteTag());
    EXPECT_FALSE(tag.ClearTag());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(tag.filename(), file);
}

TEST_F(TagFile, FolderIsNotAFile) {
    cIDV3 tag;
    // A folder is refused when loading, so the name stays empty.
    tag.setFilename(path("."));
    EXPECT_EQ(tag.filename(), QString());
    EXPECT_FALSE(tag.WriteTag());
}

// A full disk, imitated by a file-size limit that lets only part of the tag through: the
// write fails and the file gets back its old length rather than half a tag.
TEST_F(TagFile, FailedAppendLeavesTheFileAsItWas) {
    const QByteArray audio = filler(10000);
    const QString file = write("full.mp3", audio);
    cIDV3 tag;
    tag.setFilename(file);

    // SIGXFSZ is ignored so that writing past the limit makes the write fail instead of ending the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    // The limit lets only 64 of the tag's 128 bytes through.
    limited.rlim_cur = static_cast<rlim_t>(audio.size() + 64);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = tag.WriteTag();
    // The limit and the signal handler are restored before any check runs, so a failed check
    // cannot leave them in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The file must be cut back to its 10000 bytes of audio, with none of the partial tag left.
    EXPECT_EQ(read(file), audio);
}

TEST_F(TagFile, EveryRoutineClosesItsFileOnEveryPath) {
    const QString tagged = write("tagged.mp3", QByteArray("\xFF\xFB\x90\x64", 4) + filler(3000) + trailer("T"));
    const QString plain = write("plain.mp3", filler(50));
    const QString locked = write("locked.mp3", filler(400) + trailer("L"));
    // The locked file is tagged, so WriteTag and ClearTag must fail on it after opening it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    const QString gone = write("gone.mp3", filler(400) + trailer("G"));

    const std::function<void(cIDV3&)> routines[] = {
        [](cIDV3& t) { t.HasTag(); },
        [](cIDV3& t) { t.WriteTag(); },
        [](cIDV3& t) { t.ClearTag(); },
        [](cIDV3& t) { t.setFilename(t.filename()); },
    };
    for (const QString& file : {tagged, plain, locked, gone, path("missing.mp3")}) {
        cIDV3 tag;
        // The descriptors are counted before setFilename, so a file handle left open by loading or
        // by any routine shows up as a difference.
        const int before = mp3test::openDescriptorCount();
        tag.setFilename(file);
        // The "gone" file is removed after loading, so the routines meet a name that no longer
        // exists.
        if (file == gone) QFile::remove(gone);
        for (const auto& routine : routines) routine(tag);
        EXPECT_EQ(mp3test::openDescriptorCount(), before) << file.toStdString();
    }
    // Write permission is given back so the temporary folder can be cleaned up.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace
