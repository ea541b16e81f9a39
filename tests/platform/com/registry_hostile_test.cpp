// The registry store under hostile or unlucky conditions: things at its path that are not a
// file, a store that a rewrite would grow past the limit, repeated damage, locks that cannot be
// taken, and registrations racing unregistrations.
#include "com/loader.h"
#include "com/registry.h"
#include "com_test_support.h"
#include "counter_info.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

using com::RegistryData;
using com::RegValue;
using com_testing::TempRegistry;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

mode_t fileTypeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

struct ProcessResult {
    int exitCode = -1;
    QString stderrText;
};

ProcessResult runRegsvr(const QStringList& args) {
    QProcess process;
    process.start(com_testing::Regsvr, args);
    const bool finished = process.waitForFinished(30000);  // only against a hang
    if (!finished) process.kill();
    return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString testLibrary() { return QFileInfo(com_testing::TestLibrary).canonicalFilePath(); }

// A valid store of `count` keys, each `levels` deep with its own path, and one value each.
QByteArray deepStore(int count, int levels) {
    QByteArray text = "TUNEWELL REGISTRY 1\n";
    for (int k = 0; k < count; ++k) {
        text += "[";
        for (int level = 0; level < levels; ++level) text += (level ? "\\" : "") + QByteArray::number(k * 100 + level);
        text += "]\n@=\"v\"\n";
    }
    return text + "END\n";
}

// Whatever stands at the store's path that is not a file is left alone: reading it neither
// hangs nor reads it as a store, no change is written there, no lock is made beside it, and
// regsvr says what is wrong.
TEST(RegistryHostile, SomethingOtherThanAFileAtThePathIsRefusedAndLeftAlone) {
    const struct {
        const char* what;
        const char* kind;
        std::function<bool(const QByteArray&)> make;
        mode_t type;
    } cases[] = {
        {"device", "a device", [](const QByteArray& p) { return ::mknod(p, S_IFCHR | 0600, makedev(1, 3)) == 0; },
         S_IFCHR},
        {"pipe", "a pipe", [](const QByteArray& p) { return ::mkfifo(p, 0600) == 0; }, S_IFIFO},
        {"folder", "a folder", [](const QByteArray& p) { return QDir().mkdir(QFile::decodeName(p)); }, S_IFDIR},
    };
    for (const auto& c : cases) {
        TempRegistry registry;
        const QString path = registry.file();
        if (!c.make(QFile::encodeName(path))) {
            ADD_FAILURE() << c.what << ": cannot make one here";
            continue;
        }
        const RegistryData data = com::readRegistry();
        ASSERT_EQ(data.problems().size(), 1) << c.what;
        EXPECT_TRUE(data.problems().first().contains(c.kind)) << data.problems().first().toStdString();

        {
            com::RegistryEditor editor;
            EXPECT_FALSE(editor.locked()) << c.what;
            EXPECT_TRUE(editor.error().contains(path)) << editor.error().toStdString();
            EXPECT_TRUE(editor.error().contains(QString(c.kind) + ", not a regular file"))
                << editor.error().toStdString();
            editor.data().setValue("X", "", RegValue::string("1"));
            EXPECT_FALSE(editor.commit()) << c.what;
        }
        const ProcessResult r = runRegsvr({testLibrary()});
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_TRUE(r.stderrText.contains(path) && r.stderrText.contains("not a regular file"))
            << r.stderrText.toStdString();

        EXPECT_EQ(fileTypeOf(path), c.type) << c.what << ": the thing at the path was replaced";
        EXPECT_FALSE(QFile::exists(path + ".lock")) << c.what;

        // Creating a control names the reason instead of hanging on a pipe.
        try {
            com::createObject(testlib::CounterClsid);
            ADD_FAILURE() << c.what << ": created";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrCannotCreateObject);
            EXPECT_TRUE(e.description().contains("not a regular file")) << e.description().toStdString();
        }
    }
}

// The keys of a store are held as written: parents are implied, not made one per level. A valid
// store of deep keys stays about the size it was when it is rewritten, and reads back whole.
TEST(RegistryHostile, DeepKeysCostOneEntryEachAndARewriteKeepsTheFileReadable) {
    const QByteArray text = deepStore(600, 32);
    ASSERT_LT(text.size(), com::MaxRegistryFileSize);
    const RegistryData parsed = RegistryData::parse(text);
    EXPECT_FALSE(parsed.damaged());
    EXPECT_EQ(parsed.keys().size(), 600);
    EXPECT_TRUE(parsed.hasKey("0"));  // implied by "0\1\...\31"
    EXPECT_TRUE(parsed.hasKey("0\\1\\2"));
    EXPECT_FALSE(parsed.hasKey("0\\1\\3"));
    EXPECT_EQ(parsed.subkeys("0"), QStringList({"1"}));

    TempRegistry registry;
    writeAll(registry.file(), text);
    const QString library = testLibrary();
    const ProcessResult r = runRegsvr({library});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();

    const qint64 rewritten = QFileInfo(registry.file()).size();
    EXPECT_LT(rewritten, text.size() + 4096) << "implied parents were written out";
    const RegistryData back = com::readRegistry();
    EXPECT_FALSE(back.damaged()) << back.problems().join("; ").toStdString();
    EXPECT_TRUE(back.hasKey("CLSID\\" + testlib::CounterClsid.toString()));
    EXPECT_TRUE(back.valueNames(com::RegisteredServersKey).contains(library));
    EXPECT_TRUE(back.hasKey("59900\\59901\\59902"));
    EXPECT_FALSE(QFile::exists(registry.file() + ".damaged"));
}

// A change that would grow the file past what the reader accepts fails and leaves the old file.
TEST(RegistryHostile, AWriteBeyondTheLimitFailsAndLeavesTheOldFile) {
    TempRegistry registry;
    {
        com::RegistryEditor editor;
        editor.data().setValue("Kept", "", RegValue::string("yes"));
        ASSERT_TRUE(editor.commit()) << editor.error().toStdString();
    }
    const QByteArray before = readAll(registry.file());
    com::RegistryEditor editor;
    editor.data().setValue("Big", "", RegValue::string(QString(com::MaxRegistryFileSize, 'a')));
    EXPECT_FALSE(editor.commit());
    EXPECT_TRUE(editor.error().contains("beyond its limit")) << editor.error().toStdString();
    EXPECT_EQ(readAll(registry.file()), before);
    EXPECT_EQ(com::readRegistry().stringValue("Kept"), "yes");
}

// A store of exactly `size` bytes: one key whose value pads it.
QByteArray paddedStore(qint64 size) {
    const QByteArray head = "TUNEWELL REGISTRY 1\n[Padding]\n@=\"";
    const QByteArray tail = "\"\nEND\n";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

// A registration is the library's own keys and then regsvr's record of the library. Near the
// size limit it is done whole or not at all: regsvr registers the library fully, or leaves the
// file byte for byte as it was and says why. (The library's keys used to be written and the
// record then refused, and a refusal of the library's keys said only "failed with 0x80040201".)
TEST(RegistryHostile, ARegistrationAtTheSizeLimitIsDoneWholeOrNotAtAll) {
    TempRegistry registry;
    const QString library = testLibrary();
    const QString classKey = "CLSID\\" + testlib::CounterClsid.toString();
    // What a registration adds to a store.
    const qint64 small = 1000;
    writeAll(registry.file(), paddedStore(small));
    ASSERT_EQ(runRegsvr({library}).exitCode, 0);
    const qint64 added = QFileInfo(registry.file()).size() - small;
    const qint64 largestThatFits = com::MaxRegistryFileSize - added;

    // Every size right at the edge, and a sample of the sizes where the library's keys fit but
    // its record (a line of some hundred bytes) did not, and of the rest up to the limit.
    std::vector<qint64> sizes{129000};
    for (qint64 size = largestThatFits - 2; size <= largestThatFits + 2; ++size) sizes.push_back(size);
    for (qint64 size = largestThatFits + 10; size <= largestThatFits + 300; size += 29) sizes.push_back(size);
    sizes.push_back(com::MaxRegistryFileSize - 1);
    sizes.push_back(com::MaxRegistryFileSize);
    for (const qint64 size : sizes) {
        SCOPED_TRACE(size);
        const QByteArray before = paddedStore(size);
        writeAll(registry.file(), before);
        const ProcessResult result = runRegsvr({library});
        if (size <= largestThatFits) {
            EXPECT_EQ(result.exitCode, 0) << result.stderrText.toStdString();
            const RegistryData data = com::readRegistry();
            EXPECT_TRUE(data.hasKey(classKey));
            EXPECT_TRUE(data.valueNames(com::RegisteredServersKey).contains(library));
            EXPECT_EQ(QFileInfo(registry.file()).size(), size + added);
        } else {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(readAll(registry.file()), before);
            EXPECT_TRUE(result.stderrText.contains("beyond its limit of 131072; it is left as it was"))
                << result.stderrText.toStdString();
        }
    }
}

// A library whose path is not UTF-8 is found and registered by the path's bytes; the record
// spells the path as the library's own keys do, so that the two agree.
TEST(RegistryHostile, ALibraryPathThatIsNotUtf8IsRegisteredByItsBytes) {
    TempRegistry registry;
    const QByteArray path = QFile::encodeName(registry.folder()) + "/caf\xe9.ocx";
    {
        QFile source(testLibrary());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        FILE* copy = std::fopen(path.constData(), "wb");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), copy),
                  static_cast<size_t>(bytes.size()));
        std::fclose(copy);
    }
    // The shell hands regsvr the raw bytes (QProcess would turn them into UTF-8).
    QProcess process;
    process.start("/bin/sh",
                  {"-c", "exec \"$0\" \"$1/$(printf 'caf\\351.ocx')\"", com_testing::Regsvr, registry.folder()});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const RegistryData data = com::readRegistry();
    const QString recorded = QFile::decodeName(path);
    EXPECT_TRUE(data.valueNames(com::RegisteredServersKey).contains(recorded));
    EXPECT_EQ(data.stringValue("CLSID\\" + testlib::CounterClsid.toString() + "\\InprocServer32"), recorded);
    ::unlink(path.constData());  // the temporary folder cannot name it to remove it
}

// Each repair of a damaged store keeps that damaged copy; none overwrites an earlier one, and when
// no name is free the store is not repaired.
TEST(RegistryHostile, EveryDamagedCopyIsKept) {
    TempRegistry registry;
    const auto damageAndRepair = [&](const QByteArray& damaged) {
        writeAll(registry.file(), damaged);
        com::RegistryEditor editor;
        EXPECT_TRUE(editor.data().damaged());
        editor.data().setValue("New", "", RegValue::string("n"));
        return editor.commit();
    };
    ASSERT_TRUE(damageAndRepair("TUNEWELL REGISTRY 1\n[First]\n@=\"cut"));
    ASSERT_TRUE(damageAndRepair("TUNEWELL REGISTRY 1\n[Second]\n@=\"cut"));
    EXPECT_EQ(readAll(registry.file() + ".damaged"), "TUNEWELL REGISTRY 1\n[First]\n@=\"cut");
    EXPECT_EQ(readAll(registry.file() + ".damaged.2"), "TUNEWELL REGISTRY 1\n[Second]\n@=\"cut");

    for (int n = 3; n <= 20; ++n) writeAll(registry.file() + ".damaged." + QString::number(n), "older");
    const QByteArray last = "TUNEWELL REGISTRY 1\n[Last]\n@=\"cut";
    writeAll(registry.file(), last);
    com::RegistryEditor editor;
    editor.data().setValue("New", "", RegValue::string("n"));
    EXPECT_FALSE(editor.commit());
    EXPECT_TRUE(editor.error().contains("damaged copies are kept already")) << editor.error().toStdString();
    EXPECT_EQ(readAll(registry.file()), last);
}

// A store that cannot be used gives its reason at once.
TEST(RegistryHostile, UnusableStoresAndLocksAreNamedWithTheirReason) {
    TempRegistry registry;
    {
        com::setRegistryPath("/proc/self/status");
        com::RegistryEditor editor;
        EXPECT_FALSE(editor.locked());
        EXPECT_TRUE(editor.error().contains("cannot create the registry's lock /proc/self/status.lock"))
            << editor.error().toStdString();
    }
    {
        com::setRegistryPath(registry.file());
        ASSERT_TRUE(QFile::link(registry.folder() + "/nowhere", registry.file() + ".lock"));
        com::RegistryEditor editor;
        EXPECT_FALSE(editor.locked());
        EXPECT_TRUE(editor.error().contains("a symbolic link, not a regular file")) << editor.error().toStdString();
        const ProcessResult r = runRegsvr({testLibrary()});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.stderrText.contains("registry.lock is a symbolic link")) << r.stderrText.toStdString();
    }
}

// Registering and unregistering at once, again and again: the store always ends with both the
// class and the record of its library, or with neither.
TEST(RegistryHostile, RegistrationAndUnregistrationAtOnceLeaveOneStateOrTheOther) {
    TempRegistry registry;
    const QString library = testLibrary();
    const QString classKey = "CLSID\\" + testlib::CounterClsid.toString();
    for (int round = 0; round < 40; ++round) {
        QProcess add, remove;
        add.start(com_testing::Regsvr, {library});
        remove.start(com_testing::Regsvr, {"-u", library});
        ASSERT_TRUE(add.waitForFinished(30000) && remove.waitForFinished(30000));
        ASSERT_EQ(add.exitCode(), 0) << add.readAllStandardError().toStdString();
        ASSERT_EQ(remove.exitCode(), 0) << remove.readAllStandardError().toStdString();
        const RegistryData data = com::readRegistry();
        const bool classThere = data.hasKey(classKey);
        const bool recordThere = data.valueNames(com::RegisteredServersKey).contains(library);
        ASSERT_EQ(classThere, recordThere) << "round " << round;
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("TUNEWELL_REGISTRY_LOCK_SHARED_BY"));
}

}  // namespace
