/*
 * Turns a Path setting into an absolute folder. A listed drive text comes first, then a folder
 * path taken against base; anything else raises an error. The path helpers work on text only.
 */
#include "comctl/folder_path.h"

#include "comctl/drives.h"
#include "comctl/folder_listing.h"
#include "runtime/errors.h"

#include <QDir>

namespace comctl {

QString resolveFolder(const QString& value, const QString& base) {
    // The empty text, or a text holding a NUL character, never names a folder.
    if (value.isEmpty() || value.contains(QChar(0))) rt::raise(rt::ErrPathNotFound);
    if (looksLikeDriveText(value)) {
        const std::vector<DriveEntry> drives = listDrives();
        // A listed drive goes through currentFolderOf, which raises 68 when the drive is not
        // ready. A drive-shaped text that is not listed falls through, in case a folder bears that
        // name.
        if (const auto drive = driveByText(drives, value)) return currentFolderOf(drives, *drive);
    }
    const QString folder = absolutePath(value, base);
    if (isFolderPath(folder)) return folder;
    if (looksLikeDriveText(value)) rt::raise(rt::ErrDeviceUnavailable);
    rt::raise(rt::ErrPathNotFound);
}

QString absolutePath(const QString& value, const QString& base) {
    // Text only: the disk is never asked, so a name that is not UTF-8 keeps its bytes.
    return QDir::cleanPath(value.startsWith(QLatin1Char('/')) ? value : joinPath(base, value));
}

QString joinPath(const QString& folder, const QString& name) {
    // "/" and "a" give "/a"; "/x" and "a" give "/x/a".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace comctl
