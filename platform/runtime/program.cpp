/*
 * Reports the program's folder, its fixed title and its version; the folder is the test override
 * when one is set, and otherwise the executable's folder.
 */
#include "runtime/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rt {
namespace {
QString& overriddenPath() {
    static QString path;
    return path;
}

QString executableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}
}  // namespace

QString appPath() {
    const QString& forced = overriddenPath();
    return forced.isEmpty() ? executableFolder() : forced;
}

// cleanPath keeps an empty string empty, so setAppPath("") makes appPath fall back to the
// executable's folder.
void setAppPath(const QString& folder) { overriddenPath() = QDir::cleanPath(folder); }

QString appTitle() { return QStringLiteral("TUNEWELL"); }

Version appVersion() { return Version{3, 0, 0}; }

}  // namespace rt
