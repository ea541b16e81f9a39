/*
 * Turns a TypeLibInfo into the registry layout shown in the header, and removes that layout again.
 * It works either inside a caller's open RegistryData or through its own RegistryEditor. Writing
 * starts by removing the same library's keys, so both directions cover one key set: the type
 * library's version subtree, each class's CLSID and ProgID keys, and each interface key. The two
 * HRESULT entry points lock the store, edit the snapshot and commit it whole, and every failure
 * becomes SELFREG_E_CLASS.
 */
#include "com/registration.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace com {
namespace {

// Formats the version as major.minor: major 2 and minor 1 give "2.1".
QString versionText(Version v) { return QStringLiteral("%1.%2").arg(v.major).arg(v.minor); }
QString classKey(const ClassInfo& c) { return QLatin1String("CLSID\\") + c.clsid.toString(); }
QString interfaceKey(const InterfaceInfo& i) { return QLatin1String("Interface\\") + i.iid.toString(); }
QString typeLibKey(const TypeLibInfo& l) { return QLatin1String("TypeLib\\") + l.libid.toString(); }
RegValue text(const QString& s) { return RegValue::string(s); }
// Decodes UTF-8, so the char text of the class tables, such as progId, passes in directly.
RegValue text(const char* s) { return RegValue::string(QString::fromUtf8(s)); }

}  // namespace

// Asks the dynamic linker which loaded object holds the address. A failed lookup or an empty file
// name gives an empty string, and a relative name is made absolute against the current directory.
QString modulePathOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname) return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

void writeTypeLibraryKeys(RegistryData& data, const TypeLibInfo& library, const QString& modulePath) {
    removeTypeLibraryKeys(data, library);  // registering again replaces, never accumulates

    const QString lib = library.libid.toString();
    // The version key: library version 1.0 gives TypeLib\{L}\1.0. The locale folder is the lcid in
    // hex, so lcid 0x409 gives ...\1.0\409\linux, which holds the module path.
    const QString version = typeLibKey(library) + QLatin1Char('\\') + versionText(library.version);
    data.setValue(version, QString(), text(library.helpString));
    data.setValue(version + QLatin1String("\\FLAGS"), QString(), text(QString::number(library.flags)));
    data.setValue(version + QLatin1Char('\\') + QString::number(library.lcid, 16) + QLatin1String("\\linux"), QString(),
                  text(modulePath));
    data.setValue(version + QLatin1String("\\HELPDIR"), QString(), text(QFileInfo(modulePath).absolutePath()));

    for (const ClassInfo* c : library.classes) {
        const QString key = classKey(*c);
        data.setValue(key, QString(), text(c->name));
        data.setValue(key + QLatin1String("\\InprocServer32"), QString(), text(modulePath));
        data.setValue(key + QLatin1String("\\InprocServer32"), QStringLiteral("ThreadingModel"),
                      text(c->threadingModel));
        data.setValue(key + QLatin1String("\\ProgID"), QString(), text(c->progId));
        if (c->flags & ClassControl) data.createKey(key + QLatin1String("\\Control"));
        // MiscStatus keys appear only for a nonzero status, and their default value is always "0".
        if (c->miscStatus) {
            data.setValue(key + QLatin1String("\\MiscStatus"), QString(), text("0"));
            data.setValue(key + QLatin1String("\\MiscStatus\\1"), QString(), text(QString::number(c->miscStatus)));
        }
        // Written only for a nonzero resource id: path /opt/a.so with id 3 gives "/opt/a.so, 3".
        if (c->toolboxBitmap)
            data.setValue(key + QLatin1String("\\ToolboxBitmap32"), QString(),
                          text(QStringLiteral("%1, %2").arg(modulePath).arg(c->toolboxBitmap)));
        data.setValue(key + QLatin1String("\\TypeLib"), QString(), text(lib));
        data.setValue(key + QLatin1String("\\Version"), QString(), text(versionText(c->version)));

        const QString progId = QString::fromUtf8(c->progId);
        data.setValue(progId, QString(), text(c->name));
        data.setValue(progId + QLatin1String("\\CLSID"), QString(), text(c->clsid.toString()));
    }
    for (const InterfaceInfo* i : library.interfaces) {
        const QString key = interfaceKey(*i);
        data.setValue(key, QString(), text(i->name));
        data.setValue(key + QLatin1String("\\TypeLib"), QString(), text(lib));
        // Each interface records the library's version, not a version of its own.
        data.setValue(key + QLatin1String("\\TypeLib"), QStringLiteral("Version"), text(versionText(library.version)));
    }
}

void removeTypeLibraryKeys(RegistryData& data, const TypeLibInfo& library) {
    // Only this version's subtree is removed; the library id key goes as well once no other
    // version is left below it.
    data.removeTree(typeLibKey(library) + QLatin1Char('\\') + versionText(library.version));
    if (data.subkeys(typeLibKey(library)).isEmpty()) data.removeTree(typeLibKey(library));
    for (const ClassInfo* c : library.classes) {
        data.removeTree(classKey(*c));
        // The ProgID goes only while it still names this class: another library may own it now.
        const QString progId = QString::fromUtf8(c->progId);
        // A ProgID key that has no CLSID subkey is removed as well.
        if (data.hasKey(progId) && (!data.hasKey(progId + QLatin1String("\\CLSID")) ||
                                    data.stringValue(progId + QLatin1String("\\CLSID")) == c->clsid.toString()))
            data.removeTree(progId);
    }
    for (const InterfaceInfo* i : library.interfaces) data.removeTree(interfaceKey(*i));
}

HRESULT registerTypeLibrary(const TypeLibInfo& library, const QString& modulePath) {
    // An empty path, which modulePathOf returns on failure, is refused before the store is locked.
    if (modulePath.isEmpty()) return SELFREG_E_CLASS;
    RegistryEditor editor;
    if (!editor.locked()) return SELFREG_E_CLASS;
    writeTypeLibraryKeys(editor.data(), library, modulePath);
    // The edits above exist only in the editor's snapshot until commit writes the whole file back;
    // a failed commit leaves the old store in place.
    return editor.commit() ? S_OK : SELFREG_E_CLASS;
}

HRESULT unregisterTypeLibrary(const TypeLibInfo& library) {
    RegistryEditor editor;
    if (!editor.locked()) return SELFREG_E_CLASS;
    removeTypeLibraryKeys(editor.data(), library);
    return editor.commit() ? S_OK : SELFREG_E_CLASS;
}

}  // namespace com
