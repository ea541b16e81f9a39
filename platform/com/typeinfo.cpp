/*
 * Looks up an interface's members and a type library's classes by linear scans of their constant
 * tables, returning the first match or null.
 */
#include "com/typeinfo.h"

namespace com {

const MemberInfo* InterfaceInfo::find(const QString& memberName) const {
    for (const MemberInfo& m : members)
        if (memberName.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

// A property's get and put share one id, so the kind tells them apart.
const MemberInfo* InterfaceInfo::find(DispId id, MemberKind kind) const {
    for (const MemberInfo& m : members)
        if (m.id == id && m.kind == kind) return &m;
    return nullptr;
}

bool InterfaceInfo::has(DispId id) const {
    for (const MemberInfo& m : members)
        if (m.id == id) return true;
    return false;
}

const ClassInfo* TypeLibInfo::findClass(const Guid& clsid) const {
    // Null entries in classes are skipped.
    for (const ClassInfo* c : classes)
        if (c && c->clsid == clsid) return c;
    return nullptr;
}

}  // namespace com
