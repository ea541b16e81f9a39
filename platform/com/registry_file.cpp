// The registry store on disk: where it lives, reading it, and changing it under its lock.
#include "com/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace com {
namespace {

constexpr const char* PathVariable = "TUNEWELL_REGISTRY";
// Set while an editor of this process shares its lock: the process id of the holder.
constexpr const char* SharedLockVariable = "TUNEWELL_REGISTRY_LOCK_SHARED_BY";
// While shared: the room the holder keeps for its own change, and why a nested change failed.
constexpr const char* SharedReserveVariable = "TUNEWELL_REGISTRY_LOCK_SHARED_RESERVE";
constexpr const char* SharedRefusalVariable = "TUNEWELL_REGISTRY_LOCK_SHARED_REFUSAL";
constexpr int LockTimeoutMs = 10000;
constexpr int MaxDamagedCopies = 20;

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    if (S_ISLNK(mode)) return QStringLiteral("a symbolic link");
    return QStringLiteral("not a regular file");
}

// Why the store at `path` cannot be used, or nothing when it is a regular file or does not exist.
QString unusableStore(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? QString()
                               : QStringLiteral("the registry %1 cannot be examined: %2").arg(path, errnoText(errno));
    if (S_ISREG(st.st_mode)) return QString();
    return QStringLiteral("the registry %1 is %2, not a regular file").arg(path, kindOf(st.st_mode));
}

// The file's bytes when it is a regular file, opened without waiting (a pipe put in its place
// between the check and the open does not block the reader).
std::optional<QByteArray> readRegularFile(const QString& path, QString* problem) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *problem = QStringLiteral("cannot read the file: %1").arg(errnoText(errno));
        return std::nullopt;
    }
    struct stat st {};
    QByteArray bytes;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *problem = QStringLiteral("not a regular file");
    } else if (st.st_size > MaxRegistryFileSize) {
        *problem = QStringLiteral("not a registry file (larger than %1 bytes)").arg(MaxRegistryFileSize);
    } else {
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            bytes = file.read(MaxRegistryFileSize + 1);
        if (bytes.size() > MaxRegistryFileSize)
            *problem = QStringLiteral("not a registry file (larger than %1 bytes)").arg(MaxRegistryFileSize);
    }
    ::close(fd);
    if (!problem->isEmpty()) return std::nullopt;
    return bytes;
}

bool lockSharedWithThisProcess() { return qEnvironmentVariable(SharedLockVariable) == QString::number(::getpid()); }

// The first free name for a copy of a damaged store; none when every name is taken.
QString freeDamagedCopyName(const QString& path) {
    for (int n = 1; n <= MaxDamagedCopies; ++n) {
        const QString name = path + QLatin1String(".damaged") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        struct stat st {};
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0 && errno == ENOENT) return name;
    }
    return QString();
}

}  // namespace

QString registryPath() {
    const QString set = qEnvironmentVariable(PathVariable);
    if (!set.isEmpty()) return set;
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QLatin1String("/.local/share");
    return base + QLatin1String("/tunewell/registry");
}

void setRegistryPath(const QString& file) { qputenv(PathVariable, QFile::encodeName(file)); }

RegistryData readRegistryFile(const QString& path) {
    RegistryData data;
    if (const QString why = unusableStore(path); !why.isEmpty()) {
        data.problems_ << why;
        return data;
    }
    if (!QFile::exists(path)) return data;
    QString problem;
    const auto bytes = readRegularFile(path, &problem);
    if (!bytes) {
        data.problems_ << problem;
        return data;
    }
    return RegistryData::parse(*bytes);
}

RegistryData readRegistry() { return readRegistryFile(registryPath()); }

struct RegistryEditor::Lock {
    explicit Lock(const QString& file) : lock(file) {}
    QLockFile lock;
    bool held = false;
    bool shared = false;  // works under the lock another editor of this process holds
};

RegistryEditor::RegistryEditor() {
    const QString path = registryPath();
    const QString lockPath = path + QLatin1String(".lock");
    lock_ = std::make_unique<Lock>(lockPath);
    if (error_ = unusableStore(path); !error_.isEmpty()) return;  // nothing is created beside it
    if (lockSharedWithThisProcess()) {
        lock_->held = lock_->shared = true;
    } else {
        const QString folder = QFileInfo(path).absolutePath();
        struct stat st {};
        if (!QDir().mkpath(folder)) {
            error_ = QStringLiteral("cannot create the registry's folder %1").arg(folder);
            return;
        }
        // QLockFile would wait out its whole timeout for a lock it cannot read.
        if (::lstat(QFile::encodeName(lockPath).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            error_ =
                QStringLiteral("the registry's lock %1 is %2, not a regular file").arg(lockPath, kindOf(st.st_mode));
            return;
        }
        lock_->held = lock_->lock.tryLock(LockTimeoutMs);
        if (!lock_->held) {
            switch (lock_->lock.error()) {
            case QLockFile::LockFailedError:
                error_ = QStringLiteral("the registry %1 is locked by another process").arg(path);
                break;
            case QLockFile::PermissionError:
                error_ = QStringLiteral("cannot create the registry's lock %1: permission denied").arg(lockPath);
                break;
            default: error_ = QStringLiteral("cannot create the registry's lock %1").arg(lockPath); break;
            }
            return;
        }
    }
    reload();
}

RegistryEditor::~RegistryEditor() = default;

bool RegistryEditor::locked() const { return lock_->held; }

void RegistryEditor::reload() {
    data_ = readRegistryFile(registryPath());
    wasDamaged_ = data_.damaged();
}

bool RegistryEditor::commit() {
    const bool ok = write();
    // A component library reports only a result code: the holder of the share reads why.
    if (!ok && lock_->shared && !error_.isEmpty()) qputenv(SharedRefusalVariable, error_.toUtf8());
    return ok;
}

bool RegistryEditor::write() {
    if (!lock_->held) return false;
    const QString path = registryPath();
    if (error_ = unusableStore(path); !error_.isEmpty()) return false;
    const QByteArray text = data_.serialize();
    const qint64 reserved = lock_->shared ? qEnvironmentVariable(SharedReserveVariable).toLongLong() : 0;
    if (text.size() + reserved > MaxRegistryFileSize) {
        error_ = QStringLiteral("the registry %1 would grow to %2 bytes, beyond its limit of %3; it is left as it was")
                     .arg(path)
                     .arg(text.size() + reserved)
                     .arg(MaxRegistryFileSize);
        return false;
    }
    if (wasDamaged_ && QFile::exists(path)) {
        // Keep the damaged file as it was, beside every copy kept before: what could not be read
        // is not silently dropped, and a file that cannot be kept is not overwritten.
        const QString kept = freeDamagedCopyName(path);
        if (kept.isEmpty()) {
            error_ = QStringLiteral("cannot keep the damaged registry %1: %2 damaged copies are kept already")
                         .arg(path)
                         .arg(MaxDamagedCopies);
            return false;
        }
        if (!QFile::copy(path, kept)) {
            error_ = QStringLiteral("cannot keep the damaged registry %1 as %2").arg(path, kept);
            return false;
        }
    }
    wasDamaged_ = false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        error_ = QStringLiteral("cannot write the registry %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

NestedRegistryEdits::NestedRegistryEdits(const RegistryEditor& holder, qint64 reservedBytes) {
    if (!holder.locked() || qEnvironmentVariableIsSet(SharedLockVariable)) return;
    qputenv(SharedLockVariable, QByteArray::number(::getpid()));
    qputenv(SharedReserveVariable, QByteArray::number(reservedBytes));
    qunsetenv(SharedRefusalVariable);
    shared_ = true;
}

NestedRegistryEdits::~NestedRegistryEdits() {
    if (!shared_) return;
    qunsetenv(SharedLockVariable);
    qunsetenv(SharedReserveVariable);
    qunsetenv(SharedRefusalVariable);
}

QString NestedRegistryEdits::refusal() const {
    return shared_ ? qEnvironmentVariable(SharedRefusalVariable) : QString();
}

}  // namespace com
