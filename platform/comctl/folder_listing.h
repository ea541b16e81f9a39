#pragma once
// What the folder and file lists read from a folder: its files or its subfolders by name, hidden
// ones (a leading ".") left out, in the order the lists show them. Names are read as bytes and
// kept by rt::decodeFileName, so a name that is not UTF-8 is listed too and opens by its real
// bytes; a folder that cannot be read lists nothing.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace comctl {

// Regular files (a link to one too) whose name matches one of `patterns`.
QStringList listFiles(const QString& folder, const std::vector<QRegularExpression>& patterns);
// Folders (a link to one too).
QStringList listFolders(const QString& folder);

// Name order as the lists show it: case ignored, in the order of the user's language.
void sortNames(QStringList& names);

// What a path names, read by its real bytes.
bool isFolderPath(const QString& path);
bool isFilePath(const QString& path);
bool pathExists(const QString& path);

}  // namespace comctl
