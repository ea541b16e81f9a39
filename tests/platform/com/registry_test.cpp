/*
 * These tests cover the registry store. RegistryData is a tree of keys holding named string and
 * dword values, and it is turned into text and parsed back. Parsing keeps whatever a damaged or
 * hostile text still allows and lists each problem, within fixed bounds. The store's path comes
 * from the environment or from setRegistryPath. RegistryEditor holds a lock and changes the file
 * only when commit() is called. Tests that touch disk work inside a TempRegistry, whose file() is
 * the path that readRegistry and the editor then use.
 */
#include "com/registry.h"
#include "com_test_support.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using com::RegistryData;
using com::RegValue;
using com_testing::TempRegistry;

// A file that cannot be opened reads as empty, so a missing file compares equal to empty content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(Registry, KeysAndValuesRoundTripThroughTheText) {
    RegistryData data;
    data.setValue("CLSID\\{A}\\InprocServer32", "", RegValue::string("/path with \"quotes\"\\and\\backslashes"));
    data.setValue("CLSID\\{A}\\InprocServer32", "ThreadingModel", RegValue::string("Apartment"));
    data.setValue("CLSID\\{A}\\MiscStatus", "Bits", RegValue::dword(0x20191));
    data.setValue("CLSID\\{A}", "multi\nline", RegValue::string("one\ntwo\r"));
    data.createKey("CLSID\\{A}\\Control");

    const RegistryData back = RegistryData::parse(data.serialize());
    EXPECT_FALSE(back.damaged()) << back.problems().join("; ").toStdString();
    EXPECT_EQ(back.keys(), data.keys());
    // Key paths and value names are matched without regard to case.
    EXPECT_EQ(back.stringValue("clsid\\{a}\\inprocserver32"), "/path with \"quotes\"\\and\\backslashes");
    EXPECT_EQ(back.value("CLSID\\{A}\\MiscStatus", "bits"), RegValue::dword(0x20191));
    EXPECT_EQ(back.stringValue("CLSID\\{A}\\MiscStatus", "Bits"), "131473");
    EXPECT_EQ(back.stringValue("CLSID\\{A}", "multi\nline"), "one\ntwo\r");
    EXPECT_TRUE(back.hasKey("CLSID\\{A}\\Control"));
    // Subkeys come back sorted, not in the order they were made, and "Control", which createKey
    // made empty, survives the round trip.
    EXPECT_EQ(back.subkeys("CLSID\\{A}"), QStringList({"Control", "InprocServer32", "MiscStatus"}));
    // The default value has the empty name, so it sorts first.
    EXPECT_EQ(back.valueNames("CLSID\\{A}\\InprocServer32"), QStringList({"", "ThreadingModel"}));
}

TEST(Registry, RemovingATreeTakesEverythingBelowAndNothingBeside) {
    RegistryData data;
    data.setValue("CLSID\\{A}\\ProgID", "", RegValue::string("X.Y"));
    data.setValue("CLSID\\{A}-other", "", RegValue::string("beside"));
    data.setValue("CLSID\\{B}", "", RegValue::string("B"));
    // "{A}-other" starts with the same characters but is not below "{A}", so the tree is matched
    // by whole path segments, not by prefix.
    data.removeTree("clsid\\{a}");
    EXPECT_FALSE(data.hasKey("CLSID\\{A}"));
    EXPECT_FALSE(data.hasKey("CLSID\\{A}\\ProgID"));
    EXPECT_TRUE(data.hasKey("CLSID\\{A}-other"));
    EXPECT_TRUE(data.hasKey("CLSID\\{B}"));
    data.removeValue("CLSID\\{B}", "");
    // A value that is gone converts to false.
    EXPECT_FALSE(data.value("CLSID\\{B}"));
}

TEST(Registry, ADamagedFileReadsAsWhatCanBeReadWithItsProblemsListed) {
    // A complete store: the header line, a key section, a default value, a dword, and the END line
    // that closes the file.
    const QByteArray good = "TUNEWELL REGISTRY 1\n[K]\n@=\"v\"\n\"n\"=dword:0000002a\nEND\n";
    const struct {
        const char* what;
        QByteArray text;
        bool hasK;           // the key K read
        // Null when the key K is missing or has no default value worth checking.
        const char* kValue;  // its default value, when it has one
        // The expected number of problems the parse lists. An empty file counts as an empty store
        // with none, while text without the header gives one problem and no keys, even when its
        // later lines are valid.
        int problems;
    } cases[] = {
        {"intact", good, true, "v", 0},
        {"empty file", "", false, nullptr, 0},
        {"foreign text", "hello world\n[K]\n@=\"v\"\nEND\n", false, nullptr, 1},
        {"binary junk",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         false, nullptr, 1},
        {"cut short", "TUNEWELL REGISTRY 1\n[K]\n@=\"v\"\n\"n\"=dwo", true, "v", 2},
        {"cut inside a string", "TUNEWELL REGISTRY 1\n[K]\n@=\"v", true, "", 2},
        {"bad lines",
         "TUNEWELL REGISTRY 1\n[K]\n@=\"v\"\n@=v\n\"x\"\n[bad\\\\key]\n@=\"lost\"\n=\"\"\n"
         "\"n\"=dword:12\nEND\n",
         true, "v", 6},
        {"value before any key", "TUNEWELL REGISTRY 1\n@=\"v\"\nEND\n", false, nullptr, 1},
        {"text after the end", good + "[Late]\n", true, "v", 1},
    };
    // Each case is parsed on its own, and every case is checked for the same two rejections.
    for (const auto& c : cases) {
        const RegistryData data = RegistryData::parse(c.text);
        EXPECT_EQ(data.hasKey("K"), c.hasK) << c.what;
        EXPECT_EQ(data.problems().size(), c.problems) << c.what << ": " << data.problems().join("; ").toStdString();
        if (c.kValue) {
            EXPECT_EQ(data.stringValue("K"), c.kValue) << c.what;
        }
        // Nothing after END is read, and a key path with an empty segment is refused.
        EXPECT_FALSE(data.hasKey("Late"));
        EXPECT_FALSE(data.hasKey("bad\\\\key"));
    }
}

// A hostile file costs little: key paths and their depth are bounded (every key brings its
// parents), the problems listed are bounded, and a file far larger than a registry is not read.
TEST(Registry, HostileFilesAreReadWithinBounds) {
    const QByteArray header = "TUNEWELL REGISTRY 1\n";
    QByteArray deep = header + "[";
    // The path is 100001 levels deep; it is dropped whole, and the "Kept" section after it is
    // still read.
    for (int i = 0; i < 100000; ++i) deep += "k\\";
    deep += "k]\n@=\"v\"\n[Kept]\nEND\n";
    const RegistryData deepData = RegistryData::parse(deep);
    EXPECT_EQ(deepData.keys(), QStringList({"Kept"}));
    EXPECT_FALSE(deepData.hasKey("k"));
    // 32 levels is the deepest path accepted; a 33-level path is dropped and marks the data
    // damaged.
    for (const int levels : {32, 33}) {
        QStringList parts;
        for (int i = 0; i < levels; ++i) parts << QString::number(i);
        const QString key = parts.join('\\');
        const RegistryData data = RegistryData::parse(header + "[" + key.toUtf8() + "]\nEND\n");
        EXPECT_EQ(data.hasKey(key), levels == 32) << levels;
        EXPECT_EQ(data.damaged(), levels == 33) << levels;
    }

    QByteArray junk = header;
    for (int i = 0; i < 100000; ++i) junk += "junk\n";
    junk += "END\n";
    const RegistryData junkData = RegistryData::parse(junk);
    // 100000 bad lines give 50 listed problems plus one summary line; 100000 - 50 = 99950.
    ASSERT_EQ(junkData.problems().size(), 51);
    EXPECT_EQ(junkData.problems().first(), "line 2: malformed value name");
    EXPECT_EQ(junkData.problems().last(), "99950 more problems");

    // A long value is no problem in itself.
    const QByteArray longValue(500 * 1000, 'a');
    // A 500,000-byte value is not damage: the bounds are on paths and problems, not on value
    // length.
    const RegistryData longData = RegistryData::parse(header + "[K]\n@=\"" + longValue + "\"\nEND\n");
    EXPECT_FALSE(longData.damaged());
    EXPECT_EQ(longData.stringValue("K").size(), longValue.size());

    TempRegistry registry;
    // A file of over 2 MiB is refused before parsing, so it yields no keys and exactly one
    // problem.
    writeAll(registry.file(), header + "[K]\n@=\"" + QByteArray(2 * 1024 * 1024, 'a') + "\"\nEND\n");
    const RegistryData tooLarge = com::readRegistry();
    EXPECT_TRUE(tooLarge.keys().isEmpty());
    ASSERT_EQ(tooLarge.problems().size(), 1);
    EXPECT_TRUE(tooLarge.problems().first().startsWith("not a registry file (larger than"));
}

TEST(Registry, LivesUnderTheUsersDataFolderUnlessRelocated) {
    // Both variables are saved and put back at the end, because the test changes the process
    // environment.
    const QByteArray saved = qgetenv("TUNEWELL_REGISTRY");
    const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("TUNEWELL_REGISTRY");
    // An absolute XDG_DATA_HOME is used, with "tunewell/registry" appended.
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(com::registryPath(), "/data/home/tunewell/registry");
    // A relative XDG_DATA_HOME is ignored, and the path falls back to the home folder, the same as
    // when the variable is unset.
    qputenv("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(com::registryPath(), QDir::homePath() + "/.local/share/tunewell/registry");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(com::registryPath(), QDir::homePath() + "/.local/share/tunewell/registry");
    // setRegistryPath overrides the path found from the environment.
    com::setRegistryPath("/tmp/elsewhere/registry");
    EXPECT_EQ(com::registryPath(), "/tmp/elsewhere/registry");
    // An empty saved value is restored as unset.
    if (savedXdg.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedXdg);
    if (saved.isEmpty())
        qunsetenv("TUNEWELL_REGISTRY");
    else
        qputenv("TUNEWELL_REGISTRY", saved);
}

TEST(Registry, EditorWritesACompleteFileOnlyWhenCommitted) {
    TempRegistry registry;
    // With no file yet, the store reads as empty and undamaged.
    EXPECT_FALSE(com::readRegistry().damaged());  // no file yet: empty
    {
        com::RegistryEditor editor;
        ASSERT_TRUE(editor.locked());
        editor.data().setValue("A\\B", "", RegValue::string("x"));
    }  // not committed
    EXPECT_FALSE(QFile::exists(registry.file()));
    {
        com::RegistryEditor editor;
        editor.data().setValue("A\\B", "", RegValue::string("x"));
        ASSERT_TRUE(editor.commit()) << editor.error().toStdString();
    }
    EXPECT_EQ(com::readRegistry().stringValue("A\\B"), "x");
    // The written file ends with END, the line the parser expects at the end of a complete store.
    EXPECT_TRUE(readAll(registry.file()).endsWith("END\n"));
    {
        // The editor starts from what is on disk, so committing a new value keeps the earlier one.
        com::RegistryEditor editor;  // a second change keeps the first
        editor.data().setValue("C", "", RegValue::dword(1));
        ASSERT_TRUE(editor.commit());
    }
    const RegistryData data = com::readRegistry();
    EXPECT_EQ(data.stringValue("A\\B"), "x");
    EXPECT_EQ(data.value("C"), RegValue::dword(1));
}

TEST(Registry, ADamagedFileIsKeptBesideBeforeItIsRewritten) {
    TempRegistry registry;
    const QByteArray damaged = "TUNEWELL REGISTRY 1\n[Kept]\n@=\"yes\"\n[Half]\n@=\"cut";
    // The cut string makes the file damaged but leaves "Kept" readable.
    writeAll(registry.file(), damaged);
    {
        com::RegistryEditor editor;
        EXPECT_TRUE(editor.data().damaged());
        editor.data().setValue("New", "", RegValue::string("n"));
        ASSERT_TRUE(editor.commit());
    }
    // The damaged text is copied byte for byte beside the store, then the store is rewritten from
    // what could be read plus the change.
    EXPECT_EQ(readAll(registry.file() + ".damaged"), damaged);
    const RegistryData data = com::readRegistry();
    EXPECT_FALSE(data.damaged());
    EXPECT_EQ(data.stringValue("Kept"), "yes");
    EXPECT_EQ(data.stringValue("New"), "n");
}

TEST(Registry, AnUnwritableFolderIsAClearFailure) {
    TempRegistry registry;
    // A regular file sits where the store's folder would go, so no folder can be made there.
    com::setRegistryPath(registry.folder() + "/file-in-the-way/registry");
    writeAll(registry.folder() + "/file-in-the-way", "a file, not a folder");
    com::RegistryEditor editor;
    editor.data().setValue("X", "", RegValue::string("1"));
    // The failed commit must also explain itself: the error text is not empty.
    EXPECT_FALSE(editor.commit());
    EXPECT_FALSE(editor.error().isEmpty());
}

}  // namespace
