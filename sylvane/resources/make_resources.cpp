// Writes the library's type library resource (its type description as JSON) and the two
// interface-id resources from the same tables the library is built from:
// make_resources <folder>.
#include "com/guid.h"
#include "sylvane_typelib.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <cstdio>

namespace {

// Fixed-width upper-case hex: 255 becomes 0x000000FF.
QString hex(uint32_t value) {
    return QStringLiteral("0x") + QString::number(value, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

QString kindName(com::MemberKind kind) {
    switch (kind) {
    case com::MemberKind::Method: return "method";
    case com::MemberKind::PropertyGet: return "propget";
    case com::MemberKind::PropertyPut: return "propput";
    case com::MemberKind::PropertyPutRef: return "propputref";
    }
    // A kind outside the four listed ones is written as an empty string.
    return {};
}

// One JSON object per interface, with members and their parameters in table order; each parameter
// records its name, type name and whether it is passed by reference.
QJsonObject interfaceJson(const com::InterfaceInfo& info) {
    QJsonArray members;
    for (const com::MemberInfo& m : info.members) {
        QJsonArray params;
        for (const com::ParamInfo& p : m.params)
            params.append(QJsonObject{{"name", p.name}, {"type", com::varTypeName(p.type)}, {"byRef", p.byRef}});
        // The id is cast to unsigned first, so a negative dispid such as -4 appears as 0xFFFFFFFC
        // rather than with a minus sign.
        members.append(QJsonObject{{"dispid", hex(static_cast<uint32_t>(m.id))},
                                   {"name", m.name},
                                   {"kind", kindName(m.kind)},
                                   {"type", com::varTypeName(m.type)},
                                   {"params", params}});
    }
    return {{"iid", info.iid.toString()}, {"name", info.name}, {"flags", hex(info.flags)}, {"members", members}};
}

// Classes, interfaces and enums are written in the order of the library's tables; versions become
// major.minor text, so 1 and 0 give 1.0.
QJsonObject typeLibraryJson(const com::TypeLibInfo& lib) {
    QJsonArray classes, interfaces, enums;
    // A class with no source interface gets a JSON null for defaultSource, so the key is always
    // present.
    for (const com::ClassInfo* c : lib.classes)
        classes.append(
            QJsonObject{{"clsid", c->clsid.toString()},
                        {"name", c->name},
                        {"progId", c->progId},
                        {"version", QStringLiteral("%1.%2").arg(c->version.major).arg(c->version.minor)},
                        {"flags", hex(c->flags)},
                        {"defaultInterface", c->defaultInterface->name},
                        {"defaultSource", c->defaultSource ? QJsonValue(c->defaultSource->name) : QJsonValue()},
                        {"miscStatus", hex(c->miscStatus)},
                        {"toolboxBitmap", c->toolboxBitmap},
                        {"threadingModel", c->threadingModel}});
    for (const com::InterfaceInfo* i : lib.interfaces) interfaces.append(interfaceJson(*i));
    for (const com::EnumInfo* e : lib.enums) {
        QJsonArray values;
        for (const com::EnumValue& v : e->values) values.append(QJsonObject{{"name", v.name}, {"value", v.value}});
        enums.append(QJsonObject{{"id", e->id.toString()}, {"name", e->name}, {"values", values}});
    }
    return {{"libid", lib.libid.toString()},
            {"name", lib.name},
            {"helpString", lib.helpString},
            {"version", QStringLiteral("%1.%2").arg(lib.version.major).arg(lib.version.minor)},
            {"lcid", hex(lib.lcid)},
            {"flags", hex(lib.flags)},
            {"classes", classes},
            {"interfaces", interfaces},
            {"enums", enums}};
}

// 20 bytes: the id's length 16 as a 32-bit number, then the id's 16 bytes.
QByteArray interfaceIdResource(const com::Guid& iid) {
    QByteArray bytes(4, '\0');
    // Little-endian, so the length occupies the bytes 10 00 00 00 ahead of the id.
    qToLittleEndian<uint32_t>(16, bytes.data());
    const auto id = iid.toBytes();
    bytes.append(reinterpret_cast<const char*>(id.data()), static_cast<qsizetype>(id.size()));
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A short write counts as a failure, as does a failed open; the file is closed when QFile goes
    // out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

// Exit code 2 means wrong arguments, 1 means a file could not be written, and 0 means success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The folder is created with any missing parents; if that fails, the first writeFile reports
    // it.
    QDir().mkpath(folder);
    // QJsonDocument::toJson writes indented text by default.
    const QByteArray typeLibrary = QJsonDocument(typeLibraryJson(sylvane::SylvaneTypeLibrary)).toJson();
    // The && chain stops at the first failed file, so the files after it are left untouched.
    const bool written =
        writeFile(folder + "/typelib.json", typeLibrary) &&
        writeFile(folder + "/iid_slider.bin", interfaceIdResource(sylvane::SliderInterface.iid)) &&
        writeFile(folder + "/srciid_slider.bin", interfaceIdResource(sylvane::SliderEventInterface.iid));
    return written ? 0 : 1;
}
