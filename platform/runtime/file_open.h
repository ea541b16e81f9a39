#pragma once
// Files named by the user open by the name's real bytes. A name read from a folder may keep
// bytes that are not UTF-8 (see file_names.h); QFile and QFileInfo would turn those into other
// bytes and miss the file, so whatever opens or examines a chosen file goes through here.
#include <QFile>
#include <QString>

namespace rt {

// What the disk says of a path (a link is followed).
struct PathFacts {
    bool exists = false;
    bool isFile = false;  // a regular file
    bool isFolder = false;
    qint64 size = 0;
    bool writeBitSet = false;  // any of the owner, group and other write permissions
};
PathFacts pathFacts(const QString& name);

// Opens an existing file for reading (ReadOnly) or changing in place (ReadWrite), never
// creating or truncating it; other flags (Unbuffered) pass to QFile. `file` owns the handle.
bool openExistingFile(QFile& file, const QString& name, QIODevice::OpenMode mode);

}  // namespace rt
