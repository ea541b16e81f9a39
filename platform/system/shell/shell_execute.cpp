/*
 * resolveTarget turns the file string into an address or an error code; ShellExecuteA then opens
 * it with QDesktopServices, or, while a diversion is set, hands the call and that result to it
 * instead.
 */
#include "system/shell/shell_execute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace sys {
namespace {

ShellDiversion& diversion() {
    static ShellDiversion divertTo;
    return divertTo;
}

QString text(const char* s) { return s ? QString::fromLocal8Bit(s) : QString(); }

// What `file` names, as an address to open, or an error code.
int32_t resolveTarget(const QString& file, const QString& directory, QUrl& target) {
    if (file.isEmpty()) return SE_ERR_FNF;
    // StrictMode leaves a malformed address invalid rather than repaired, so a broken http address
    // is refused.
    const QUrl asUrl(file, QUrl::StrictMode);
    const QString scheme = asUrl.scheme().toLower();
    if (scheme == "http" || scheme == "https") {
        if (!asUrl.isValid() || asUrl.host().isEmpty()) return SE_ERR_NOASSOC;
        target = asUrl;
        return ShellExecuteOpened;
    }
    QString path = file;
    // A one-letter scheme, as in C:/file, falls through and is read as a path.
    if (scheme == "file")
        path = asUrl.toLocalFile();
    else if (scheme.size() > 1)
        return SE_ERR_NOASSOC;  // mailto:, javascript:, mms:// ...
    QFileInfo info(path);
    if (info.isRelative()) info = QFileInfo(QDir(directory.isEmpty() ? QDir::currentPath() : directory), path);
    if (!info.dir().exists()) return SE_ERR_PNF;
    if (!info.exists()) return SE_ERR_FNF;
    target = QUrl::fromLocalFile(info.absoluteFilePath());
    return ShellExecuteOpened;
}

}  // namespace

int32_t ShellExecuteA(rt::Hwnd owner, const char* verb, const char* file, const char* parameters, const char* directory,
                      int32_t showCommand) {
    const QString action = text(verb);
    QUrl target;
    int32_t result = SE_ERR_NOASSOC;
    if (action.isEmpty() || action.compare("open", Qt::CaseInsensitive) == 0)
        result = resolveTarget(text(file), text(directory), target);
    // A diversion sees an empty target for any failed call.
    if (result <= 32) target.clear();

    if (diversion()) {
        diversion()({owner, action, text(file), text(parameters), text(directory), showCommand, target, result});
        return result;
    }
    if (result > 32 && !QDesktopServices::openUrl(target)) result = SE_ERR_NOASSOC;
    return result;
}

void divertShellCalls(ShellDiversion divertTo) { diversion() = std::move(divertTo); }

}  // namespace sys
