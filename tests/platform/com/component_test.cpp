// The real path of a component library: registered into a temporary registry with regsvr,
// created by class id through dlopen, called by dispatch id, raising events, unloaded after its
// last object, unregistered; and every way the registry can point to something unusable.
#include "com/control.h"
#include "com/events.h"
#include "com/loader.h"
#include "com/registry.h"
#include "com_test_support.h"
#include "counter_info.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

using com::Variant;
using com_testing::TempRegistry;

struct RegsvrResult {
    int exitCode = -1;
    QString stderrText;
};

// Waits up to 30 seconds; a crash or a timeout leaves exitCode at -1, which no test expects, and
// stderr is kept for failure messages.
RegsvrResult runRegsvr(const QStringList& args) {
    QProcess process;
    process.start(com_testing::Regsvr, args);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Whether the dynamic loader holds the library in this process, whoever loaded it.
bool loadedInProcess(const QString& path) {
    // RTLD_NOLOAD gives a handle only if the library is already mapped and never loads it; the
    // extra reference it takes is dropped at once, so the check leaves the library as it was.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Returns the error that creation raises; if creation succeeds, a RuntimeError numbered 0 comes
// back, so any expectation of 429 fails.
rt::RuntimeError creationError(const com::Guid& clsid) {
    try {
        com::createObject(clsid);
    } catch (const rt::RuntimeError& e) {
        return e;
    }
    return rt::RuntimeError(0, QString());
}

class Component : public ::testing::Test {
protected:
    void SetUp() override {
        // The canonical path is used because the expectations compare it as text with what regsvr
        // writes, and another spelling would not match.
        library_ = QFileInfo(com_testing::TestLibrary).canonicalFilePath();
        ASSERT_FALSE(library_.isEmpty()) << "test library not built";
    }
    // Frees libraries whose objects are gone, so the next test starts without the test library
    // loaded.
    void TearDown() override { com::freeUnusedLibraries(); }

    void registerLibrary() {
        const RegsvrResult r = runRegsvr({library_});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
        // Registration must also be silent: any stderr output counts as failure even with exit
        // code 0.
        ASSERT_TRUE(r.stderrText.isEmpty()) << r.stderrText.toStdString();
    }
    // Rewrites the class's library path (and records it as registered when asked).
    void pointClassTo(const QString& path, bool recordAsRegistered) {
        // Changes go into the editor's data and reach the registry file only through commit.
        com::RegistryEditor editor;
        const QString key = "CLSID\\" + testlib::CounterClsid.toString() + "\\InprocServer32";
        editor.data().setValue(key, "", com::RegValue::string(path));
        if (recordAsRegistered)
            editor.data().setValue(com::RegisteredServersKey, path, com::RegValue::string("registered"));
        ASSERT_TRUE(editor.commit());
    }

    // Each test gets its own registry file, and the environment variable is restored when the
    // fixture ends.
    TempRegistry registry_;
    QString library_;
};

TEST_F(Component, RegsvrWritesTheLibrarysRegistrationAndIsIdempotent) {
    registerLibrary();
    const com::RegistryData data = com::readRegistry();
    const QString cls = "CLSID\\" + testlib::CounterClsid.toString();
    const QString lib = testlib::LibId.toString();
    // An empty name means the key's default value; 131473 is CounterClass's 0x20191 written in
    // decimal, and the bitmap entry joins the library path with 30000.
    const struct {
        QString key, name, value;
    } expected[] = {
        {cls, "", "Counter"},
        {cls + "\\InprocServer32", "", library_},
        {cls + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {cls + "\\ProgID", "", "TwTest.Counter"},
        {cls + "\\MiscStatus\\1", "", "131473"},
        {cls + "\\ToolboxBitmap32", "", library_ + ", 30000"},
        {cls + "\\TypeLib", "", lib},
        {cls + "\\Version", "", "1.0"},
        {"TwTest.Counter\\CLSID", "", testlib::CounterClsid.toString()},
        {"TypeLib\\" + lib + "\\2.0", "", "Tunewell test components"},
        {"TypeLib\\" + lib + "\\2.0\\FLAGS", "", "2"},
        {"TypeLib\\" + lib + "\\2.0\\409\\linux", "", library_},
        {"Interface\\" + testlib::CounterIid.toString(), "", "_Counter"},
        {"Interface\\" + testlib::CounterEventsIid.toString() + "\\TypeLib", "", lib},
        {com::RegisteredServersKey, library_, "registered"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(data.stringValue(e.key, e.name), e.value) << e.key.toStdString() << " " << e.name.toStdString();
    // The Control key has no value to compare, only its presence.
    EXPECT_TRUE(data.hasKey(cls + "\\Control"));

    QFile file(registry_.file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is compared byte for byte, so a second registration must rewrite nothing, not
    // just keep equal values.
    const QByteArray once = file.readAll();
    file.close();
    registerLibrary();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), once);
}

TEST_F(Component, IsCreatedByClassIdAndCalledByDispatchId) {
    registerLibrary();
    EXPECT_EQ(com::classIdOf("TwTest.Counter"), testlib::CounterClsid);
    EXPECT_EQ(com::classIdOf("twtest.counter"), testlib::CounterClsid);  // ProgIDs ignore case
    auto counter = com::createObject<com::IDispatch>(com::classIdOf("TwTest.Counter"));
    ASSERT_TRUE(counter);
    EXPECT_TRUE(com::isLibraryLoaded(library_));

    com::putProperty(counter.get(), testlib::DispValue, 42);
    EXPECT_EQ(com::getProperty(counter.get(), testlib::DispValue).toInt32(), 42);
    com::putProperty(counter.get(), "Value", int16_t(2000));  // clamped to Limit 100 by the control
    // Member names are matched regardless of case, so "value" finds Value.
    EXPECT_EQ(com::getProperty(counter.get(), "value").toInt32(), 100);
    com::putProperty(counter.get(), "Caption", "Volume");
    EXPECT_EQ(com::getProperty(counter.get(), "Caption").toString(), "Volume");
    com::putProperty(counter.get(), "Color", Variant::fromColor(0x404040));
    EXPECT_EQ(com::getProperty(counter.get(), "Color").toColor(), 0x404040u);

    // The last two slots start empty; Divide fills them with 17 / 5 = 3 and 17 % 5 = 2.
    Variant args[] = {Variant(17), Variant(5), Variant(), Variant()};  // out values come back
    EXPECT_TRUE(com::callMethod(counter.get(), testlib::DispDivide, args).toBool());
    EXPECT_EQ(args[2].toInt32(), 3);
    EXPECT_EQ(args[3].toInt32(), 2);

    // The library's run-time errors reach the host as run-time errors.
    Variant byZero[] = {Variant(1), Variant(0), Variant(), Variant()};
    try {
        com::callMethod(counter.get(), "Divide", byZero);
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        // 11 is the number Counter raises for a zero divisor, and it crosses the library boundary
        // unchanged.
        EXPECT_EQ(e.number(), 11);
    }
    try {
        com::putProperty(counter.get(), "Limit", -1);
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrInvalidPropertyValue);
    }
    // The default interface's own id answers too.
    EXPECT_TRUE(counter.query<com::IControl>());
    void* raw = nullptr;
    // The raw pointer carries a reference of its own that the test must release by hand.
    ASSERT_EQ(counter->QueryInterface(testlib::CounterIid, &raw), com::S_OK);
    static_cast<com::IUnknown*>(raw)->Release();
}

TEST_F(Component, RaisesEventsWhoseByReferenceArgumentsTheHostChanges) {
    registerLibrary();
    auto counter = com::createObject<com::IDispatch>(testlib::CounterClsid);
    auto source = counter.query<com::IEventSource>();
    auto sink = com::Ptr<com::EventSink>::adopt(new com::EventSink(testlib::ICounterEvents));
    int changes = 0;
    sink->bind("Change", [&](std::span<Variant>) { ++changes; });
    // With limit 100, a put of 21 is doubled to 42 and stored with one Change; a put of 13 is
    // cancelled, so the value stays 42 and Change does not fire again.
    sink->bind("BeforeChange", [&](std::span<Variant> a) {
        if (a[0].toInt32() == 13)
            a[1] = true;  // Cancel
        else
            a[0] = a[0].toInt32() * 2;  // NewValue
    });
    uint32_t cookie = 0;
    ASSERT_EQ(source->advise(testlib::CounterEventsIid, sink.get(), &cookie), com::S_OK);

    com::putProperty(counter.get(), "Value", 21);
    EXPECT_EQ(com::getProperty(counter.get(), "Value").toInt32(), 42);
    EXPECT_EQ(changes, 1);
    com::putProperty(counter.get(), "Value", 13);
    EXPECT_EQ(com::getProperty(counter.get(), "Value").toInt32(), 42);  // cancelled
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(source->unadvise(cookie), com::S_OK);
}

TEST_F(Component, TheLibraryIsUnloadedOnlyAfterItsLastObjectIsReleased) {
    registerLibrary();
    // Two live objects hold the library; freeUnusedLibraries counts what it unloaded, so it
    // reports 0 until both are released and 1 after.
    auto first = com::createObject(testlib::CounterClsid);
    auto second = com::createObject(testlib::CounterClsid);
    EXPECT_TRUE(loadedInProcess(library_));

    EXPECT_EQ(com::freeUnusedLibraries(), 0);
    first.reset();
    EXPECT_EQ(com::freeUnusedLibraries(), 0);  // one still lives
    EXPECT_TRUE(com::isLibraryLoaded(library_));
    second.reset();
    EXPECT_EQ(com::freeUnusedLibraries(), 1);
    EXPECT_FALSE(com::isLibraryLoaded(library_));
    // The loader's own view and the dynamic loader's view must both agree that the library is
    // gone.
    EXPECT_FALSE(loadedInProcess(library_));

    // And it comes back for the next object.
    auto again = com::createObject<com::IDispatch>(testlib::CounterClsid);
    // The fresh object answers with the default limit, which shows the library was loaded again.
    EXPECT_EQ(com::getProperty(again.get(), "Limit").toInt32(), 100);
}

TEST_F(Component, UnregisteringRemovesTheEntriesAndTheClassCanNoLongerBeCreated) {
    registerLibrary();
    const RegsvrResult r = runRegsvr({"-u", library_});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    const com::RegistryData data = com::readRegistry();
    EXPECT_FALSE(data.hasKey("CLSID\\" + testlib::CounterClsid.toString()));
    EXPECT_FALSE(data.hasKey("TwTest.Counter"));
    EXPECT_FALSE(data.hasKey("TypeLib\\" + testlib::LibId.toString()));
    EXPECT_FALSE(data.hasKey("Interface\\" + testlib::CounterIid.toString()));
    // The record that regsvr registered this path is removed as well as the class entries.
    EXPECT_FALSE(data.value(com::RegisteredServersKey, library_));

    const rt::RuntimeError e = creationError(testlib::CounterClsid);
    EXPECT_EQ(e.number(), 429);
    EXPECT_TRUE(e.description().contains(testlib::CounterClsid.toString())) << e.description().toStdString();
    // Unregistering twice is not an error.
    EXPECT_EQ(runRegsvr({"-u", library_}).exitCode, 0);  // nothing left to remove: still fine
}

TEST_F(Component, AnUnregisteredClassIsError429NamingIt) {
    registerLibrary();
    // A class id that nothing registers.
    const com::Guid unknown = com::guid("{DEADBEEF-0000-4000-8000-000000000001}");
    const rt::RuntimeError e = creationError(unknown);
    EXPECT_EQ(e.number(), 429);
    EXPECT_TRUE(e.description().startsWith("ActiveX component can't create object"));
    EXPECT_TRUE(e.description().contains(unknown.toString()));
    // The error names the registry file, so a user can tell which registry was searched.
    EXPECT_TRUE(e.description().contains(registry_.file()));
    try {
        // An unknown ProgID fails with the same number and names itself.
        com::classIdOf("No.Such");
        ADD_FAILURE();
    } catch (const rt::RuntimeError& err) {
        EXPECT_EQ(err.number(), 429);
        EXPECT_TRUE(err.description().contains("No.Such"));
    }
}

TEST_F(Component, ARegistryPointingAtSomethingUnusableGivesAClearError) {
    // Plain text under a library-like name, to reach the loader's load failure rather than its
    // missing-file check.
    const QString textFile = registry_.folder() + "/notes.ocx";
    {
        QFile f(textFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just text\n");
    }
    const QString missing = registry_.folder() + "/gone/Missing.ocx";
    const QString notAComponent = QFileInfo(com_testing::NotAComponent).canonicalFilePath();
    const struct {
        const char* what;
        QString path;
        bool recorded;
        const char* reason;
    } cases[] = {
        {"missing file", missing, true, "missing"},
        {"text file", textFile, true, "cannot be loaded"},
        {"folder", registry_.folder(), true, "not a file"},
        {"library without entry points", notAComponent, true, "not a component library"},
        {"relative path", "TwTestComponent.ocx", true, "not absolute"},
        {"path regsvr never registered", library_, false, "not registered with regsvr"},
    };
    for (const auto& c : cases) {
        // Each round registers again so the class entries exist, then removes the real library's
        // record, so only the round's recorded flag decides whether the path counts as registered.
        registerLibrary();
        {  // forget that the real library was registered: only the case's path counts
            com::RegistryEditor editor;
            editor.data().removeValue(com::RegisteredServersKey, library_);
            ASSERT_TRUE(editor.commit());
        }
        pointClassTo(c.path, c.recorded);
        const rt::RuntimeError e = creationError(testlib::CounterClsid);
        EXPECT_EQ(e.number(), 429) << c.what;
        EXPECT_TRUE(e.description().contains(testlib::CounterClsid.toString())) << c.what;
        // The message names the class, the offending path and the reason, as each case lists.
        EXPECT_TRUE(e.description().contains(c.path)) << c.what << ": " << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(c.reason)) << c.what << ": " << e.description().toStdString();
    }
    // The library at a path regsvr did not record was never loaded.
    EXPECT_FALSE(loadedInProcess(library_));
}

// Paths are case-sensitive even though value names are not: a record of /x/Counter.ocx lets no
// class load /x/counter.ocx.
TEST_F(Component, ARecordOfAPathDifferingOnlyInCaseDoesNotCount) {
    // Two copies of the library whose names differ only in case.
    const QString recorded = registry_.folder() + "/Counter.ocx";
    const QString other = registry_.folder() + "/counter.ocx";
    ASSERT_TRUE(QFile::copy(library_, recorded));
    ASSERT_TRUE(QFile::copy(library_, other));
    ASSERT_EQ(runRegsvr({recorded}).exitCode, 0);
    // The class points at the lower-case copy, which is left unrecorded.
    pointClassTo(other, false);

    const rt::RuntimeError e = creationError(testlib::CounterClsid);
    EXPECT_EQ(e.number(), 429);
    EXPECT_TRUE(e.description().contains("not registered with regsvr")) << e.description().toStdString();
    // The refusal comes before any load, so the unrecorded copy is never mapped.
    EXPECT_FALSE(loadedInProcess(other));

    // Unregistering the other spelling leaves the record alone; registering it takes its place.
    ASSERT_EQ(runRegsvr({"-u", other}).exitCode, 0);
    // Only the upper-case record remains: unregistering another spelling removed nothing.
    EXPECT_EQ(com::readRegistry().valueNames(com::RegisteredServersKey), QStringList({recorded}));
    ASSERT_EQ(runRegsvr({other}).exitCode, 0);
    // Registering the lower-case spelling replaces the record instead of adding a second one, and
    // the class then loads from it.
    EXPECT_EQ(com::readRegistry().valueNames(com::RegisteredServersKey), QStringList({other}));
    EXPECT_TRUE(com::createObject(testlib::CounterClsid));
    EXPECT_TRUE(com::isLibraryLoaded(other));
}

// regsvr waits for a change in progress and builds on it: neither change is lost.
TEST_F(Component, RegsvrWaitsForTheLockAndKeepsTheOtherChange) {
    QProcess regsvr;
    {
        com::RegistryEditor editor;
        // The editor holds the registry lock for its whole scope, so regsvr must wait.
        ASSERT_TRUE(editor.locked());
        regsvr.start(com_testing::Regsvr, {library_});
        ASSERT_TRUE(regsvr.waitForStarted(30000));
        // Long enough for regsvr to reach the lock on an idle machine; on a busy one it just
        // comes to it later.
        EXPECT_FALSE(regsvr.waitForFinished(1500));
        // A change made while regsvr waits; once it is committed and the editor is gone at the end
        // of the scope, regsvr must build on it and not overwrite it.
        editor.data().setValue("Tunewell\\Other", "", com::RegValue::string("kept"));
        ASSERT_TRUE(editor.commit()) << editor.error().toStdString();
    }
    ASSERT_TRUE(regsvr.waitForFinished(30000));
    EXPECT_EQ(regsvr.exitCode(), 0) << regsvr.readAllStandardError().toStdString();
    const com::RegistryData data = com::readRegistry();
    // The file must still read whole after two writers.
    EXPECT_FALSE(data.damaged());
    EXPECT_EQ(data.stringValue("Tunewell\\Other"), "kept");
    EXPECT_TRUE(data.valueNames(com::RegisteredServersKey).contains(library_));
    EXPECT_EQ(data.stringValue("TwTest.Counter\\CLSID"), testlib::CounterClsid.toString());
}

TEST_F(Component, ADamagedRegistryFileIsNamedInTheError) {
    registerLibrary();
    QFile file(registry_.file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // Cuts the file just before the first class section, so the class is gone and the file is left
    // truncated.
    const QByteArray cut = whole.left(whole.indexOf("[CLSID"));  // cut before the class
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cut);
    file.close();

    const rt::RuntimeError e = creationError(testlib::CounterClsid);
    EXPECT_EQ(e.number(), 429);
    EXPECT_TRUE(e.description().contains(testlib::CounterClsid.toString()));
    EXPECT_TRUE(e.description().contains(registry_.file()));
    EXPECT_TRUE(e.description().contains("damaged")) << e.description().toStdString();

    // A fresh registration rewrites the file, and creation then succeeds.
    registerLibrary();  // registering again mends it
    EXPECT_TRUE(com::createObject(testlib::CounterClsid));
}

TEST_F(Component, RegsvrFailsWithOneLineAndANonZeroStatus) {
    const QString textFile = registry_.folder() + "/notes.ocx";
    {
        QFile f(textFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just text\n");
    }
    const struct {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{registry_.folder() + "/Missing.ocx"}, 1, "cannot find"},
        {{"-u", registry_.folder() + "/Missing.ocx"}, 1, "cannot find"},
        {{textFile}, 1, "cannot load"},
        {{com_testing::NotAComponent}, 1, "not a self-registering component library"},
        {{}, 2, "usage"},
        {{"-x", library_}, 2, "usage"},
    };
    for (const auto& c : cases) {
        const RegsvrResult r = runRegsvr(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.stderrText.contains(c.message)) << r.stderrText.toStdString();
        // Exactly one newline: each failure is reported as a single terminated line.
        EXPECT_EQ(r.stderrText.count('\n'), 1) << r.stderrText.toStdString();
    }
    // Every case fails before writing, so no registry file was ever created.
    EXPECT_FALSE(QFile::exists(registry_.file()));  // nothing was written
}

}  // namespace
