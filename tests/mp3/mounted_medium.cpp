/*
 * Mounts a small tmpfs for real and describes its device to a fake machine as CD drive sr0. When a
 * step fails it records why instead of throwing. A process-wide text, set once from main, says why
 * the process has no mount namespace of its own.
 */
#include "mounted_medium.h"

#include <QDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>

namespace mp3test {
namespace {

QString& problem() {
    static QString text;
    return text;
}

}  // namespace

const QString& privateMountsProblem() { return problem(); }
void setPrivateMountsProblem(const QString& reason) { problem() = reason; }

MountedMedium::MountedMedium(const QString& mountPoint) : mountPoint_(QDir(mountPoint).absolutePath()) {
    QDir().mkpath(mountPoint_);
    const QByteArray where = QFile::encodeName(mountPoint_);
    // A failure here leaves mounted_ false, so the destructor unmounts nothing.
    if (mount("medium", where.constData(), "tmpfs", 0, "size=8m") != 0) {
        whyNot_ = QStringLiteral("mounting a tmpfs failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
    struct stat facts {};
    if (stat(where.constData(), &facts) != 0) {
        whyNot_ =
            QStringLiteral("the mounted medium cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // The mount table names the mount by this device number.
    devices_.addDisk(QStringLiteral("sr0"), QStringLiteral("%1:%2").arg(major(facts.st_dev)).arg(minor(facts.st_dev)),
                     true);
    devices_.useWithOwnMountTable();
}

MountedMedium::~MountedMedium() {
    comctl::setDriveSources({});
    // Drive sources are cleared before the unmount. MNT_DETACH detaches lazily, so the unmount
    // goes through even while a file on the medium is still open.
    if (mounted_) umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
}

}  // namespace mp3test
