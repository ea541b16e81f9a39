#pragma once
// The registry store: a plain text file of keys and values (the class ids, ProgIDs, type
// libraries and interfaces that component libraries register, and the libraries registered by
// regsvr).
//
// Location: $TUNEWELL_REGISTRY when set, else $XDG_DATA_HOME/tunewell/registry, else
// ~/.local/share/tunewell/registry. The location is one setting of the process carried by that
// environment variable, so that component libraries (which hold their own copy of this code),
// the program and child processes such as regsvr all use the same file.
//
// The file is read afresh for every look-up and rewritten atomically (a complete new file
// replaces the old one) under a lock file for every change. A damaged file is never fatal: the
// lines that read well are used, the problems are listed (the first 50 and a count), and before
// a damaged file is rewritten it is kept beside it as "<file>.damaged" (no rewrite when it cannot
// be kept). A file over 1 MB is not a registry file; a key path over 1024 characters or 32 levels
// is malformed.
//
// Key paths are separated by "\" and compared without regard to case ("CLSID\{...}\ProgID");
// the name "" is a key's default value.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace com {

QString registryPath();
// Tests: relocates the store for this process and the processes it starts.
void setRegistryPath(const QString& file);

// A value: text or a 32-bit number.
struct RegValue {
    enum class Kind { String, DWord };
    Kind kind = Kind::String;
    QString text;
    uint32_t number = 0;

    static RegValue string(const QString& s) { return {Kind::String, s, 0}; }
    static RegValue dword(uint32_t n) { return {Kind::DWord, QString(), n}; }
    QString toString() const;   // a number as decimal text
    friend bool operator==(const RegValue&, const RegValue&) = default;
};

// The whole content of the store in memory.
class RegistryData {
public:
    // Parses the text of a file. Lines that do not read are skipped and listed in problems();
    // a missing header or end line (a foreign or cut-off file) is listed too.
    static RegistryData parse(const QByteArray& text);
    QByteArray serialize() const;

    bool hasKey(const QString& key) const;
    std::optional<RegValue> value(const QString& key, const QString& name = QString()) const;
    QString stringValue(const QString& key, const QString& name = QString()) const;  // "" if none
    QStringList valueNames(const QString& key) const;
    QStringList subkeys(const QString& key) const;    // names of the direct children
    QStringList keys() const;                          // every key, in order

    void createKey(const QString& key);                // with its parents
    void setValue(const QString& key, const QString& name, const RegValue& value);
    void removeValue(const QString& key, const QString& name);
    void removeTree(const QString& key);               // the key and everything below it

    const QStringList& problems() const { return problems_; }
    bool damaged() const { return !problems_.isEmpty(); }

private:
    struct Key {
        QString path;   // as first written
        std::vector<std::pair<QString, RegValue>> values;
    };
    Key* findKey(const QString& key);
    const Key* findKey(const QString& key) const;

    friend RegistryData readRegistryFile(const QString& path);
    std::map<QString, Key> keys_;   // by lower-case path, so parents sort before children
    QStringList problems_;
};

// A snapshot of the store as it is on disk now (missing file: empty, no problems).
RegistryData readRegistry();
RegistryData readRegistryFile(const QString& path);

// A change of the store: reads it under the lock when made, writes it back atomically when
// committed. Without commit nothing is written. Holds the lock until it goes.
class RegistryEditor {
public:
    RegistryEditor();
    ~RegistryEditor();
    RegistryEditor(const RegistryEditor&) = delete;
    RegistryEditor& operator=(const RegistryEditor&) = delete;

    bool locked() const;          // false when the lock could not be taken (commit then fails)
    RegistryData& data() { return data_; }

    // False with error() set when the store could not be written.
    bool commit();
    QString error() const { return error_; }

private:
    struct Lock;
    Lock* lock_;
    RegistryData data_;
    bool wasDamaged_ = false;
    QString error_;
};

}  // namespace com
