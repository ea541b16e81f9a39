#include "com/loader.h"

#include "com/object.h"
#include "com/registry.h"
#include "com/server.h"
#include "runtime/errors.h"
#include "runtime/file_names.h"
#include "runtime/file_open.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <map>
#include <string_view>

namespace com {
namespace {

struct LoadedLibrary {
    void* handle = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
};

// The libraries this program loaded for objects, by canonical path.
std::map<QString, LoadedLibrary>& loadedLibraries() {
    static std::map<QString, LoadedLibrary> libraries;
    return libraries;
}

QString lastDlError() {
    const char* e = dlerror();
    return e ? QString::fromLocal8Bit(e).simplified() : QStringLiteral("unknown error");
}

[[noreturn]] void cannotCreate(const Guid& clsid, const QString& library, const QString& reason) {
    QString text = rt::errorDescription(rt::ErrCannotCreateObject) + QStringLiteral(": class %1").arg(clsid.toString());
    if (!library.isEmpty()) text += QStringLiteral(", library %1").arg(library);
    rt::raise(rt::ErrCannotCreateObject, text + QStringLiteral(": ") + reason);
}

QString damageNote(const RegistryData& data) {
    if (!data.damaged()) return QString();
    return QStringLiteral("; the registry file is damaged (%1)").arg(data.problems().first());
}

// The library's path as the store registered it, checked before anything is loaded from it.
QString registeredLibrary(const Guid& clsid, const RegistryData& data) {
    const QString classKey = QLatin1String("CLSID\\") + clsid.toString();
    if (!data.hasKey(classKey))
        cannotCreate(clsid, QString(),
                     QStringLiteral("the class is not registered in %1%2").arg(registryPath(), damageNote(data)));
    const QString path = data.stringValue(classKey + QLatin1String("\\InprocServer32"));
    if (path.isEmpty())
        cannotCreate(
            clsid, QString(),
            QStringLiteral("no library is registered for the class in %1%2").arg(registryPath(), damageNote(data)));
    if (!QDir::isAbsolutePath(path))
        cannotCreate(clsid, path, QStringLiteral("the registered library path is not absolute"));
    // Value names compare without case, paths do not: /x/Lib.ocx recorded does not stand for /x/lib.ocx.
    if (!data.valueNames(QLatin1String(RegisteredServersKey)).contains(path, Qt::CaseSensitive))
        cannotCreate(clsid, path, QStringLiteral("the library was not registered with regsvr"));
    const QFileInfo file(path);
    if (!file.exists()) cannotCreate(clsid, path, QStringLiteral("the library file is missing"));
    if (!file.isFile()) cannotCreate(clsid, path, QStringLiteral("the library path is not a file"));
    return file.canonicalFilePath();
}

LoadedLibrary& load(const Guid& clsid, const QString& path) {
    auto& libraries = loadedLibraries();
    if (const auto it = libraries.find(path); it != libraries.end()) return it->second;
    dlerror();
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) cannotCreate(clsid, path, QStringLiteral("it cannot be loaded: %1").arg(lastDlError()));
    LoadedLibrary library;
    library.handle = handle;
    library.getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
    library.canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
    if (!library.getClassObject || !library.canUnloadNow) {
        dlclose(handle);
        cannotCreate(clsid, path,
                     QStringLiteral("it is not a component library (no DllGetClassObject "
                                    "or DllCanUnloadNow)"));
    }
    return libraries.emplace(path, library).first->second;
}

// Records (or drops) the library itself: only recorded libraries are ever loaded for objects.
// The record keeps the path's exact spelling, so a record of a path that differs only in case is
// replaced, and unregistering leaves such a record alone.
void recordLibrary(RegistryData& data, const QString& path, bool registering) {
    const QString serversKey = QLatin1String(RegisteredServersKey);
    const bool recorded = data.valueNames(serversKey).contains(path, Qt::CaseSensitive);
    if (registering) {
        if (!recorded) data.removeValue(serversKey, path);
        data.setValue(serversKey, path, RegValue::string(QStringLiteral("registered")));
    } else if (recorded) {
        data.removeValue(serversKey, path);
    }
}

// How many bytes the record of the library adds to the store (the library's own keys never
// touch it).
qint64 bytesOfRecord(const RegistryData& data, const QString& path, bool registering) {
    RegistryData recorded = data;
    recordLibrary(recorded, path, registering);
    return std::max<qint64>(0, recorded.serialize().size() - data.serialize().size());
}

// The real path of an existing file, by its bytes: a name that is not UTF-8 still finds it.
QByteArray realPathOf(const QString& name) {
    char* real = ::realpath(rt::encodeFileName(name).constData(), nullptr);
    if (!real) return QByteArray();
    const QByteArray path(real);
    std::free(real);
    return path;
}

// Runs a library's registration entry point; false with a one-line message on failure.
bool runServerEntry(const QString& libraryPath, const char* entry, QString* error) {
    const auto fail = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };
    const rt::PathFacts file = rt::pathFacts(libraryPath);
    if (!file.exists) return fail(QStringLiteral("cannot find %1").arg(rt::displayFileName(libraryPath)));
    if (!file.isFile) return fail(QStringLiteral("%1 is not a file").arg(rt::displayFileName(libraryPath)));
    const QByteArray realPath = realPathOf(libraryPath);
    if (realPath.isEmpty()) return fail(QStringLiteral("cannot find %1").arg(rt::displayFileName(libraryPath)));
    // Spelled as the library spells its own path in the keys it writes.
    const QString path = QFile::decodeName(realPath);
    const bool registering = std::string_view(entry) == "DllRegisterServer";

    dlerror();
    void* handle = dlopen(realPath.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return fail(QStringLiteral("cannot load %1: %2").arg(path, lastDlError()));
    const auto function = reinterpret_cast<DllRegisterServerFunction>(dlsym(handle, entry));
    if (!function) {
        dlclose(handle);
        return fail(
            QStringLiteral("%1 is not a self-registering component library (no %2)").arg(path, QLatin1String(entry)));
    }
    // One lock covers the library's own keys and the record of the library, so that a
    // registration and an unregistration at once end in one state or the other; and the
    // library's keys are written only if the record will fit beside them, so that a refused
    // registration leaves the store as it was.
    RegistryEditor editor;
    if (!editor.locked()) {
        dlclose(handle);
        return fail(
            QStringLiteral("%1 in %2 cannot change the registry: %3").arg(QLatin1String(entry), path, editor.error()));
    }
    HRESULT hr = E_FAIL;
    QString thrown;
    QString refusal;
    {
        const NestedRegistryEdits shareLock(editor, bytesOfRecord(editor.data(), path, registering));
        try {
            hr = function();
        } catch (const std::exception& e) {
            thrown = QString::fromUtf8(e.what()).simplified();
        }
        refusal = shareLock.refusal();
    }
    dlclose(handle);
    if (!thrown.isEmpty()) return fail(QStringLiteral("%1 in %2 failed: %3").arg(QLatin1String(entry), path, thrown));
    if (failed(hr)) {
        QString message = QStringLiteral("%1 in %2 failed with %3 (registry %4)")
                              .arg(QLatin1String(entry), path, hresultText(hr), registryPath());
        if (!refusal.isEmpty()) message += QStringLiteral(": ") + refusal;
        return fail(message);
    }

    editor.reload();
    recordLibrary(editor.data(), path, registering);
    if (!editor.commit()) return fail(editor.error());
    return true;
}

}  // namespace

void* createInstance(const Guid& clsid, const Guid& iid) {
    const RegistryData data = readRegistry();
    const QString path = registeredLibrary(clsid, data);
    LoadedLibrary& library = load(clsid, path);

    void* object = nullptr;
    try {
        void* raw = nullptr;
        HRESULT hr = library.getClassObject(clsid, IClassFactory::iid, &raw);
        if (failed(hr) || !raw)
            cannotCreate(clsid, path,
                         QStringLiteral("the library does not provide the class (%1)").arg(hresultText(hr)));
        const auto factory = Ptr<IClassFactory>::adopt(static_cast<IClassFactory*>(raw));
        hr = factory->CreateInstance(nullptr, iid, &object);
        if (failed(hr) || !object)
            cannotCreate(clsid, path, QStringLiteral("the object could not be created (%1)").arg(hresultText(hr)));
    } catch (const rt::RuntimeError&) {
        throw;
    } catch (const std::exception& e) {
        cannotCreate(clsid, path, QString::fromUtf8(e.what()).simplified());
    }
    return object;
}

Guid classIdOf(const QString& progIdOrClassId) {
    if (const auto id = Guid::parse(progIdOrClassId.trimmed())) return *id;
    const RegistryData data = readRegistry();
    const QString text = data.stringValue(progIdOrClassId + QLatin1String("\\CLSID"));
    if (const auto id = Guid::parse(text)) return *id;
    rt::raise(
        rt::ErrCannotCreateObject,
        rt::errorDescription(rt::ErrCannotCreateObject) +
            QStringLiteral(": %1 is not registered in %2%3").arg(progIdOrClassId, registryPath(), damageNote(data)));
}

int freeUnusedLibraries() {
    int unloaded = 0;
    auto& libraries = loadedLibraries();
    for (auto it = libraries.begin(); it != libraries.end();) {
        if (it->second.canUnloadNow() == S_OK) {
            dlclose(it->second.handle);
            it = libraries.erase(it);
            ++unloaded;
        } else {
            ++it;
        }
    }
    return unloaded;
}

bool isLibraryLoaded(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && loadedLibraries().contains(canonical);
}

bool registerServer(const QString& libraryPath, QString* error) {
    return runServerEntry(libraryPath, "DllRegisterServer", error);
}

bool unregisterServer(const QString& libraryPath, QString* error) {
    return runServerEntry(libraryPath, "DllUnregisterServer", error);
}

}  // namespace com
