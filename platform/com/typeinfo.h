#pragma once
// Type descriptions: the static tables in which a component library describes its type library,
// classes, interfaces (members with their dispatch ids), event interfaces and enumerations.
// Libraries define them as constants; hosts read them through IProvideClassInfo (see control.h)
// and registration writes the identities they hold.
#include "com/guid.h"
#include "com/variant.h"

#include <QString>
#include <cstdint>
#include <span>

namespace com {

using DispId = int32_t;

enum class MemberKind { Method, PropertyGet, PropertyPut, PropertyPutRef };

struct ParamInfo {
    const char* name;
    VarType type;
    bool byRef = false;
};

struct MemberInfo {
    DispId id;
    const char* name;
    MemberKind kind;
    VarType type;  // the result (get, method) or the value (put)
    std::span<const ParamInfo> params = {};
};

enum InterfaceFlags : uint32_t {
    InterfaceHidden = 0x2,
    InterfaceDual = 0x40,
    InterfaceNonExtensible = 0x80,
    InterfaceOleAutomation = 0x100,
    InterfaceDispatchOnly = 0x1000,  // an event (source) interface: a pure dispatch interface
};

struct InterfaceInfo {
    Guid iid;
    const char* name;
    uint32_t flags;
    std::span<const MemberInfo> members;

    // First member of that name (case-insensitive) and, for a property, either accessor.
    const MemberInfo* find(const QString& memberName) const;
    const MemberInfo* find(DispId id, MemberKind kind) const;
    bool has(DispId id) const;
};

struct EnumValue {
    const char* name;
    int32_t value;
};

struct EnumInfo {
    Guid id;
    const char* name;
    std::span<const EnumValue> values;
};

struct Version {
    uint16_t major = 1;
    uint16_t minor = 0;
};

enum ClassFlags : uint32_t {
    ClassControl = 0x20,  // a control: hosts place it on windows
};

struct ClassInfo {
    Guid clsid;
    const char* name;    // "Slider"
    const char* progId;  // "Sylvane.Slider"
    Version version;
    uint32_t flags;  // ClassFlags
    const InterfaceInfo* defaultInterface;
    const InterfaceInfo* defaultSource;  // the events; null when it raises none
    uint32_t miscStatus = 0;             // the control's miscellaneous status bits, registered as given
    int toolboxBitmap = 0;               // resource id of its toolbox picture; 0 for none
    const char* threadingModel = "Apartment";
};

enum TypeLibFlags : uint32_t {
    TypeLibRestricted = 0x1,
    TypeLibControl = 0x2,
    TypeLibHidden = 0x4,
};

struct TypeLibInfo {
    Guid libid;
    const char* name;  // "Sylvane"
    const char* helpString;
    Version version;
    uint32_t lcid = 0x0409;
    uint32_t flags = 0;  // TypeLibFlags
    std::span<const ClassInfo* const> classes = {};
    std::span<const InterfaceInfo* const> interfaces = {};  // every interface, events included
    std::span<const EnumInfo* const> enums = {};

    const ClassInfo* findClass(const Guid& clsid) const;
};

}  // namespace com
