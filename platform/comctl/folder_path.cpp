#include "comctl/folder_path.h"

#include "comctl/drives.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFileInfo>

namespace comctl {

QString resolveFolder(const QString& value, const QString& base) {
    if (value.isEmpty() || value.contains(QChar(0))) rt::raise(rt::ErrPathNotFound);
    if (looksLikeDriveText(value)) {
        const std::vector<DriveEntry> drives = listDrives();
        if (const auto drive = driveByText(drives, value)) return currentFolderOf(drives, *drive);
    }
    const QFileInfo folder(QDir(base).absoluteFilePath(value));
    if (folder.isDir()) return QDir::cleanPath(folder.absoluteFilePath());
    if (looksLikeDriveText(value)) rt::raise(rt::ErrDeviceUnavailable);
    rt::raise(rt::ErrPathNotFound);
}

QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace comctl
