#include "comctl/folder_listing.h"

#include "runtime/file_names.h"

#include <QCollator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace comctl {
namespace {

enum class Wanted { Files, Folders };

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The entry's type from the folder itself when it says; a link or an unknown type is looked up
// (a link counts as what it points to; a broken one as neither).
bool hasType(DIR* dir, const dirent& entry, Wanted wanted) {
    const unsigned char known = wanted == Wanted::Files ? DT_REG : DT_DIR;
    if (entry.d_type == known) return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat info {};
    if (fstatat(dirfd(dir), entry.d_name, &info, 0) != 0) return false;
    return wanted == Wanted::Files ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
}

template <typename Keep>
QStringList readFolder(const QString& folder, Wanted wanted, Keep keep) {
    QStringList names;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(rt::encodeFileName(folder).constData()));
    if (!dir) return names;
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.') continue;  // hidden, and "." and ".."
        if (!hasType(dir.get(), *entry, wanted)) continue;
        QString name = rt::decodeFileName(QByteArray(entry->d_name));
        if (keep(name)) names << std::move(name);
    }
    sortNames(names);
    return names;
}

bool statPath(const QString& path, struct stat& info) {
    return !path.isEmpty() && stat(rt::encodeFileName(path).constData(), &info) == 0;
}

}  // namespace

QStringList listFiles(const QString& folder, const std::vector<QRegularExpression>& patterns) {
    if (patterns.empty()) return {};
    return readFolder(folder, Wanted::Files, [&](const QString& name) {
        // Patterns match the name as shown: a byte that is not UTF-8 is a character of its own.
        const QString shown = rt::displayFileName(name);
        return std::any_of(patterns.begin(), patterns.end(),
                           [&](const QRegularExpression& pattern) { return pattern.match(shown).hasMatch(); });
    });
}

QStringList listFolders(const QString& folder) {
    return readFolder(folder, Wanted::Folders, [](const QString&) { return true; });
}

void sortNames(QStringList& names) {
    // One sort key a name instead of a collation at every comparison: a hundred thousand files
    // sort in a fraction of the time.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    // Lower case first: the collator of the C locale compares code points, case and all.
    for (const QString& name : names) keys.push_back(collator.sortKey(rt::displayFileName(name).toLower()));
    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : names[a] < names[b];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype i : order) sorted << std::move(names[i]);
    names = std::move(sorted);
}

bool isFolderPath(const QString& path) {
    struct stat info {};
    return statPath(path, info) && S_ISDIR(info.st_mode);
}

bool isFilePath(const QString& path) {
    struct stat info {};
    return statPath(path, info) && S_ISREG(info.st_mode);
}

bool pathExists(const QString& path) {
    struct stat info {};
    return statPath(path, info);
}

}  // namespace comctl
