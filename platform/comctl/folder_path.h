#pragma once
// How the drive, folder and file lists read a Path setting.
#include <QString>

namespace comctl {

// The absolute folder that `value` names: for a drive's entry text (as the drive list shows it)
// that drive's current folder; otherwise a folder path, absolute or relative to `base`. The
// result is cleaned: no trailing "/" except on the root.
// Errors: 68 (device unavailable) for a drive that is not ready, or a drive text whose drive is
// gone; 76 (path not found) when nothing of that name is a folder.
QString resolveFolder(const QString& value, const QString& base);

// `value` as an absolute, cleaned path: as it is when it starts with "/", else inside `base`.
QString absolutePath(const QString& value, const QString& base);

// `name` inside `folder`, joined with one "/".
QString joinPath(const QString& folder, const QString& name);

}  // namespace comctl
