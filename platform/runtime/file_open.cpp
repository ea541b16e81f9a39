/*
 * Examines and opens files through POSIX calls on the bytes from encodeFileName, so that names
 * holding kept non-UTF-8 bytes reach the right file.
 */
#include "runtime/file_open.h"

#include "runtime/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

PathFacts pathFacts(const QString& name) {
    PathFacts facts;
    struct stat info {};
    // An empty name, or one with a NUL that would cut the C string short, reports that nothing
    // exists; so does any stat failure.
    if (name.isEmpty() || name.contains(QChar(0)) || ::stat(encodeFileName(name).constData(), &info) != 0) return facts;
    facts.exists = true;
    facts.isFile = S_ISREG(info.st_mode);
    facts.isFolder = S_ISDIR(info.st_mode);
    facts.size = static_cast<qint64>(info.st_size);
    facts.writeBitSet = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return facts;
}

bool openExistingFile(QFile& file, const QString& name, QIODevice::OpenMode mode) {
    if (name.isEmpty() || name.contains(QChar(0))) return false;
    const bool writing = mode.testFlag(QIODevice::WriteOnly);
    // Without O_CREAT or O_TRUNC, a missing file fails and an existing one keeps its contents.
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int flags = (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    const int fd = ::open(encodeFileName(name).constData(), flags);
    if (fd < 0) return false;
    // On failure QFile has not taken the descriptor, so it is closed here.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace rt
