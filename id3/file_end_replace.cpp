#include "file_end_replace.h"

#include "runtime/file_names.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace id3 {
namespace {

// A file descriptor closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

// The first `length` bytes of `from` into `to`, in the kernel where it can (which may share the
// blocks instead of copying them), else through a buffer.
bool copyStart(int from, int to, qint64 length) {
    loff_t in = 0;
    while (in < length) {
        const ssize_t copied = ::copy_file_range(from, &in, to, nullptr, static_cast<size_t>(length - in), 0);
        if (copied > 0) continue;
        if (copied < 0 && errno == EINTR) continue;
        if (copied == 0) return false;  // the file is shorter than it was
        break;                          // not offered here: copy the rest through a buffer
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (in < length) {
        const ssize_t got =
            ::pread(from, buffer.data(), static_cast<size_t>(std::min<qint64>(buffer.size(), length - in)), in);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || !writeAll(to, buffer.constData(), got)) return false;
        in += got;
    }
    return true;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// A new file in `folder` that no one else can open: unnamed where the file system offers that,
// else under a hidden name beside the old one (`named` says which).
Fd newFileIn(const QByteArray& folder, const QByteArray& target, QByteArray* named) {
    // The unnamed file gets its name through /proc.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int unnamed = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (unnamed >= 0) return Fd(unnamed);
    }
    QByteArray name = folder + "/." + target.mid(folder.size() + 1) + ".tag-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) *named = name;
    return Fd(fd);
}

// Gives the unnamed file `fd` a hidden name in `folder` (a name is needed to rename it).
bool nameUnnamedFile(int fd, const QByteArray& folder, const QByteArray& target, QByteArray* named) {
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = folder + "/." + target.mid(folder.size() + 1) + ".tag-XXXXXX";
        // mkstemp's naming without its file: the name is only taken by the link below.
        for (qsizetype i = name.size() - 6; i < name.size(); ++i)
            name[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)];
        if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            *named = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

enum class Outcome { Done, Failed, NotReplaceable };

// The replacement: the whole new file beside the old one, then one rename.
Outcome replaceBeside(int old, const struct stat& facts, const QByteArray& target, qint64 keep, const QByteArray& end) {
    const QByteArray folder = folderOf(target);
    QByteArray named;
    const Fd fresh = newFileIn(folder, target, &named);
    if (!fresh.valid()) return Outcome::NotReplaceable;  // a read-only folder, most likely
    const auto dropNamed = [&] {
        if (!named.isEmpty()) ::unlink(named.constData());
    };
    // The owner first (it clears set-id bits), then the mode.
    const bool ownerKept = (facts.st_uid == ::geteuid() && facts.st_gid == ::getegid()) ||
                           ::fchown(fresh.get(), facts.st_uid, facts.st_gid) == 0;
    if (!ownerKept) {
        dropNamed();
        return Outcome::NotReplaceable;
    }
    const bool written = ::fchmod(fresh.get(), facts.st_mode & 07777) == 0 && copyStart(old, fresh.get(), keep) &&
                         writeAll(fresh.get(), end.constData(), end.size()) && ::fsync(fresh.get()) == 0 &&
                         (!named.isEmpty() || nameUnnamedFile(fresh.get(), folder, target, &named));
    if (!written || ::rename(named.constData(), target.constData()) != 0) {
        dropNamed();
        return Outcome::Failed;
    }
    // The rename itself reaches the disk with the folder.
    const Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
    return Outcome::Done;
}

bool writeInPlace(int fd, qint64 length, qint64 keep, const QByteArray& end) {
    if (::pwrite(fd, end.constData(), static_cast<size_t>(end.size()), keep) == end.size()) {
        if (keep + end.size() < length && ::ftruncate(fd, keep + end.size()) != 0) return false;
        return ::fsync(fd) == 0;
    }
    // A failed append (a full disk) must not leave part of a tag behind.
    if (keep >= length && ::ftruncate(fd, length) != 0) return false;
    return false;
}

}  // namespace

bool replaceFileEnd(const QString& name, qint64 keep, const QByteArray& end) {
    if (name.isEmpty() || name.contains(QChar(0)) || keep < 0) return false;
    char* real = ::realpath(rt::encodeFileName(name).constData(), nullptr);
    if (!real) return false;
    const QByteArray target(real);
    std::free(real);
    // Opened for writing although the change goes to a new file: only a file the user may write
    // is changed, as when it was written in place.
    const Fd old(::open(target.constData(), O_RDWR | O_CLOEXEC));
    struct stat facts {};
    if (!old.valid() || ::fstat(old.get(), &facts) != 0 || !S_ISREG(facts.st_mode) || keep > facts.st_size)
        return false;
    if (facts.st_nlink == 1) {
        const Outcome outcome = replaceBeside(old.get(), facts, target, keep, end);
        if (outcome != Outcome::NotReplaceable) return outcome == Outcome::Done;
    }
    return writeInPlace(old.get(), facts.st_size, keep, end);
}

}  // namespace id3
