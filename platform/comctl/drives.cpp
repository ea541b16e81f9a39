/*
 * Builds the list of drives and answers lookups on it. listDrives puts the system root first, then
 * reads the mount table line by line, maps each mount's device number to its whole-disk folder in
 * sysfs, and keeps one ready entry per removable or optical disk and per mount point. A second
 * pass over sysfs's block folder adds each removable or optical disk not yet seen as a drive that
 * is not ready. Both passes read through the one shared DriveSources, so setDriveSources changes
 * every later scan. The lookups by text or path and the choice of a current folder work on any
 * list that listDrives returned.
 */
#include "comctl/drives.h"

#include "comctl/drives_testing.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace comctl {
namespace {

// One DriveSources for the process, made on first use. setDriveSources overwrites it, and every
// later scan reads the new paths.
DriveSources& sources() {
    static DriveSources instance;
    return instance;
}

QString mountInfoPath() {
    // An empty field falls back to the machine's own table.
    return sources().mountInfo.isEmpty() ? QStringLiteral("/proc/self/mountinfo") : sources().mountInfo;
}

QString sysfsRoot() { return sources().sysfs.isEmpty() ? QStringLiteral("/sys") : sources().sysfs; }

QString readLine(const QString& path) {
    QFile file(path);
    // Reads only the first line, trimmed. An unreadable file gives the empty text, which equals
    // neither "1" nor "5", so a missing flag counts as false.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

// The mount table writes blanks, tabs, newlines and backslashes in paths as octal escapes.
QString unescapeMountPath(const QString& field) {
    const QByteArray in = field.toUtf8();
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        const QByteArray digits = in.mid(i + 1, 3);
        // A backslash counts only when exactly three octal digits follow it, so "\040" gives byte
        // 32, a blank. A backslash with fewer digits, or with non-octal ones, is copied as it is.
        // The work is done on bytes and decoded once at the end, so multibyte names stay whole.
        const bool octal = in[i] == '\\' && digits.size() == 3 &&
                           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; });
        if (!octal) {
            out.append(in[i]);
            continue;
        }
        out.append(static_cast<char>(digits.toInt(nullptr, 8)));
        // Together with the loop's ++i, this steps past the backslash and its three digits.
        i += 3;
    }
    return QString::fromUtf8(out);
}

// The kernel's view of a whole disk: removable flag and whether it is an optical drive.
struct DiskFacts {
    QString name;
    bool removable = false;
    bool optical = false;
};

DiskFacts diskFacts(const QString& diskFolder) {
    DiskFacts facts;
    // The folder's last part, such as "sr0", which also names a drive that is not ready.
    facts.name = QFileInfo(diskFolder).fileName();
    facts.removable = readLine(diskFolder + QStringLiteral("/removable")) == QLatin1String("1");
    // Optical drives are the SCSI type 5 devices, named sr<n>.
    facts.optical = facts.name.startsWith(QLatin1String("sr")) ||
                    readLine(diskFolder + QStringLiteral("/device/type")) == QLatin1String("5");
    return facts;
}

// The whole disk behind a block device number ("8:17" -> the folder of sdb), if the kernel
// knows it.
std::optional<QString> diskFolderOf(const QString& majorMinor) {
    // The sysfs entry named "major:minor" is a link; its canonical path is the device's folder.
    const QFileInfo link(sysfsRoot() + QStringLiteral("/dev/block/") + majorMinor);
    if (!link.exists()) return std::nullopt;
    QString folder = link.canonicalFilePath();
    if (folder.isEmpty()) return std::nullopt;
    // A partition folder holds a "partition" file and sits inside its disk's folder, so the parent
    // is taken instead: sdb1's folder gives sdb's.
    if (QFileInfo::exists(folder + QStringLiteral("/partition"))) folder = QFileInfo(folder).path();
    return folder;
}

QString kindText(DriveKind kind) {
    switch (kind) {
    case DriveKind::System: return QStringLiteral("system");
    case DriveKind::Removable: return QStringLiteral("removable");
    case DriveKind::Optical: return QStringLiteral("CD");
    }
    // Reached only for a value outside the three kinds.
    return {};
}

DriveEntry makeEntry(const QString& where, DriveKind kind, bool ready) {
    DriveEntry entry;
    // For example, ("/media/usb", Removable, true) gives the text "/media/usb [removable]" and the
    // root "/media/usb". A drive that is not ready keeps an empty root.
    entry.text = QStringLiteral("%1 [%2]").arg(where, kindText(kind));
    entry.root = ready ? where : QString();
    entry.kind = kind;
    entry.ready = ready;
    return entry;
}

bool contains(const QString& root, const QString& path) {
    // Matches whole path parts only: "/mnt/a" holds "/mnt/a/b" but not "/mnt/ab". The root "/"
    // holds every absolute path.
    if (root == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

}  // namespace

void setDriveSources(const DriveSources& newSources) { sources() = newSources; }

std::vector<DriveEntry> listDrives() {
    // The system drive always comes first and is always ready.
    std::vector<DriveEntry> drives{makeEntry(QStringLiteral("/"), DriveKind::System, true)};
    QSet<QString> disksWithMedia;
    QSet<QString> mountedRoots;

    QFile table(mountInfoPath());
    if (table.open(QIODevice::ReadOnly)) {
        // Files under /proc report a size of 0, so atEnd() holds before anything is read: the
        // table is read line by line until a read returns nothing.
        for (QByteArray line = table.readLine(); !line.isEmpty(); line = table.readLine()) {
            // Field 2 is the major:minor device number and field 4 is the mount point. Blanks
            // inside paths are written as octal escapes, so they never split a field.
            const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() < 5) continue;
            const auto disk = diskFolderOf(fields[2]);
            if (!disk) continue;
            const DiskFacts facts = diskFacts(*disk);
            // Mounts of fixed disks are not drives here.
            if (!facts.removable && !facts.optical) continue;
            const QString root = QDir::cleanPath(unescapeMountPath(fields[4]));
            if (disksWithMedia.contains(*disk) || mountedRoots.contains(root) || root == QLatin1String("/"))
                continue;  // a medium mounted twice is one drive
            // The first mount of a disk in table order wins. The set of disks also keeps such a
            // disk out of the not-ready pass below.
            disksWithMedia.insert(*disk);
            mountedRoots.insert(root);
            drives.push_back(makeEntry(root, facts.optical ? DriveKind::Optical : DriveKind::Removable, true));
        }
    }

    // Removable and optical devices with nothing mounted: drives that are not ready.
    const QDir blockFolder(sysfsRoot() + QStringLiteral("/block"));
    for (const QFileInfo& info :
         blockFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        // The canonical path is used so that it compares equal to the folders diskFolderOf
        // returns.
        const QString disk = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
        if (disksWithMedia.contains(disk)) continue;
        const DiskFacts facts = diskFacts(disk);
        if (!facts.removable && !facts.optical) continue;
        drives.push_back(makeEntry(facts.name, facts.optical ? DriveKind::Optical : DriveKind::Removable, false));
    }
    return drives;
}

// Returns the first entry whose text matches exactly, with case counted.
std::optional<DriveEntry> driveByText(const std::vector<DriveEntry>& drives, const QString& text) {
    for (const DriveEntry& drive : drives)
        if (drive.text == text) return drive;
    return std::nullopt;
}

std::optional<DriveEntry> driveOfPath(const std::vector<DriveEntry>& drives, const QString& path) {
    std::optional<DriveEntry> best;
    for (const DriveEntry& drive : drives) {
        if (!drive.ready || !contains(drive.root, path)) continue;
        // The deepest root wins. For "/media/usb/a", both "/" and "/media/usb" hold the path, and
        // the longer root is kept. On equal lengths the earlier entry stays.
        if (!best || drive.root.size() > best->root.size()) best = drive;
    }
    return best;
}

bool looksLikeDriveText(const QString& text) {
    // Checks the shape only: a non-blank start, a blank, then one or more non-bracket characters
    // in brackets at the end. "/ [system]" matches and "/home" does not. The word inside the
    // brackets is not checked.
    static const QRegularExpression form(QStringLiteral("^\\S.* \\[[^\\[\\]]+\\]$"));
    return form.match(text).hasMatch();
}

QString currentFolderOf(const std::vector<DriveEntry>& drives, const DriveEntry& drive) {
    if (!drive.ready) rt::raise(rt::ErrDeviceUnavailable);
    const QString current = QDir::currentPath();
    const auto holder = driveOfPath(drives, current);
    // With the current folder at /media/usb/m, the drive /media/usb gives /media/usb/m, while "/"
    // gives "/", because the deeper mount holds that folder.
    if (holder && holder->root == drive.root) return current;
    return drive.root;
}

QString cdDriveRoot() {
    for (const DriveEntry& drive : listDrives())
        if (drive.kind != DriveKind::System && drive.ready) return drive.root;
    rt::raise(rt::ErrDeviceUnavailable);
}

}  // namespace comctl
