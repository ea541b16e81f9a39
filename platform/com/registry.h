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
// replaces the old one) under a lock file for every change. The store must be a regular file (or
// not exist yet): a folder, device or pipe at its path is refused with a message naming it, and
// nothing is written there. A damaged file is never fatal: the lines that read well are used, the
// problems are listed (the first 50 and a count), and before a damaged file is rewritten it is kept
// beside it as "<file>.damaged" (then ".damaged.2", ... up to ".damaged.20": earlier copies are
// never overwritten; no rewrite when no copy can be kept). A file over MaxRegistryFileSize is not a
// registry file, and a change that would make the file larger fails and leaves the old one; a key
// path over 1024 characters or 32 levels is malformed.
//
// Only the keys written (or created) are held and stored; their parents are implied: a key has
// a parent when something lies below it, so a deep key costs one entry, not one per level.
//
// Key paths are separated by "\" and compared without regard to case ("CLSID\{...}\ProgID");
// the name "" is a key's default value.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace com {

// 128 KB: some sixty libraries of the size of ours (about 2 KB each).
inline constexpr qint64 MaxRegistryFileSize = 128 * 1024;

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
    QString toString() const;  // a number as decimal text
    friend bool operator==(const RegValue&, const RegValue&) = default;
};

// The whole content of the store in memory.
class RegistryData {
public:
    // Parses the text of a file. Lines that do not read are skipped and listed in problems();
    // a missing header or end line (a foreign or cut-off file) is listed too.
    static RegistryData parse(const QByteArray& text);
    QByteArray serialize() const;

    bool hasKey(const QString& key) const;  // written, or implied by a key below it
    std::optional<RegValue> value(const QString& key, const QString& name = QString()) const;
    QString stringValue(const QString& key, const QString& name = QString()) const;  // "" if none
    QStringList valueNames(const QString& key) const;
    QStringList subkeys(const QString& key) const;  // names of the direct children, implied ones too
    QStringList keys() const;                       // the keys held (not the implied ones), in order

    void createKey(const QString& key);  // its parents are implied
    void setValue(const QString& key, const QString& name, const RegValue& value);
    void removeValue(const QString& key, const QString& name);
    void removeTree(const QString& key);  // the key and everything below it

    const QStringList& problems() const { return problems_; }
    bool damaged() const { return !problems_.isEmpty(); }

private:
    struct Key {
        QString path;                                      // as first written
        std::vector<std::pair<QString, RegValue>> values;  // in the order written
        // Where each value lies in `values`, by its case-folded name: a key may hold thousands.
        QHash<QString, size_t> index;

        const RegValue* find(const QString& name) const;
        void set(const QString& name, const RegValue& value);
        void remove(const QString& name);
    };
    Key* findKey(const QString& key);
    const Key* findKey(const QString& key) const;

    friend RegistryData readRegistryFile(const QString& path);
    // By lower-case path: the keys below a key follow it as one run.
    std::map<QString, Key> keys_;
    QStringList problems_;
};

// A snapshot of the store as it is on disk now (missing file: empty, no problems).
RegistryData readRegistry();
RegistryData readRegistryFile(const QString& path);

// A change of the store: reads it under the lock when made, writes it back atomically when
// committed. Without commit nothing is written. Holds the lock until it goes.
//
// An editor made while another editor of this process shares its lock (NestedRegistryEdits)
// works under that lock instead of waiting for it.
class RegistryEditor {
public:
    RegistryEditor();
    ~RegistryEditor();
    RegistryEditor(const RegistryEditor&) = delete;
    RegistryEditor& operator=(const RegistryEditor&) = delete;

    // False when the store cannot be changed (not a regular file, the lock could not be taken);
    // error() says why and commit fails.
    bool locked() const;
    RegistryData& data() { return data_; }
    // Reads the store again, for an editor whose lock covered someone else's change.
    void reload();

    // False with error() set when the store could not be written.
    bool commit();
    QString error() const { return error_; }

private:
    bool write();

    struct Lock;
    std::unique_ptr<Lock> lock_;
    RegistryData data_;
    bool wasDamaged_ = false;
    QString error_;
};

// Shares an editor's lock with the editors this process makes while it lives, the component
// libraries' own copies of this code included (the share is a setting of the process). A
// registration holds the lock across the library's own keys and the record of the library, so
// that a registration and an unregistration at once leave one state or the other.
//
// `reservedBytes` is the room the holder's own change will take once the nested ones are done: a
// nested change that would leave less than that under the size limit fails and writes nothing,
// so that a change made of both parts is refused whole, never half written. Why a nested change
// failed comes back through refusal(), since a library reports only a result code.
class NestedRegistryEdits {
public:
    explicit NestedRegistryEdits(const RegistryEditor& holder, qint64 reservedBytes = 0);
    ~NestedRegistryEdits();
    NestedRegistryEdits(const NestedRegistryEdits&) = delete;
    NestedRegistryEdits& operator=(const NestedRegistryEdits&) = delete;

    // The error of the last nested change that failed under this share; "" if none did.
    QString refusal() const;

private:
    bool shared_ = false;
};

}  // namespace com
