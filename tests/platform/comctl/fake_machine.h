#pragma once
// A machine's mount table and block devices laid out in a temporary folder, in the shapes of
// /proc/self/mountinfo and /sys, for the drive scan to read instead of the real ones (or the
// block devices alone, with the process's own mount table).
#include "comctl/drives_testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class FakeMachine {
public:
    FakeMachine() {
        QDir(root()).mkpath(QStringLiteral("sys/block"));
        QDir(root()).mkpath(QStringLiteral("sys/dev/block"));
    }

    QString root() const { return dir_.path(); }
    // A folder under the fake machine's root (made), e.g. a mount point.
    QString folder(const QString& relative) const {
        QDir(root()).mkpath(relative);
        return QDir(root()).filePath(relative);
    }

    // A whole disk with its device number; optical disks are named sr<n>.
    void addDisk(const QString& name, const QString& majorMinor, bool removable) {
        const QString disk = QStringLiteral("sys/devices/") + name;
        writeFile(disk + QStringLiteral("/removable"), removable ? "1\n" : "0\n");
        if (name.startsWith(QLatin1String("sr"))) writeFile(disk + QStringLiteral("/device/type"), "5\n");
        link(QStringLiteral("../devices/") + name, QStringLiteral("sys/block/") + name);
        link(QStringLiteral("../../devices/") + name, QStringLiteral("sys/dev/block/") + majorMinor);
    }
    void addPartition(const QString& disk, const QString& name, const QString& majorMinor) {
        const QString folder = QStringLiteral("sys/devices/%1/%2").arg(disk, name);
        writeFile(folder + QStringLiteral("/partition"), "1\n");
        link(QStringLiteral("../../devices/%1/%2").arg(disk, name), QStringLiteral("sys/dev/block/") + majorMinor);
    }
    // One line of the mount table; the mount point is written escaped as the kernel does.
    void mount(const QString& majorMinor, const QString& mountPoint) {
        QString escaped = mountPoint;
        escaped.replace(QLatin1Char(' '), QStringLiteral("\\040"));
        mountTable_ +=
            QStringLiteral("%1 28 %2 / %3 rw,relatime - vfat /dev/x rw\n").arg(++mountId_).arg(majorMinor, escaped);
        writeFile(QStringLiteral("mountinfo"), mountTable_.toUtf8());
    }
    // The block devices described here, with the mount table of the process itself
    // (/proc/self/mountinfo): what the test really mounted, on a device it describes.
    void useWithOwnMountTable() { comctl::setDriveSources({QString(), QDir(root()).filePath(QStringLiteral("sys"))}); }
    void use() {
        writeFile(QStringLiteral("mountinfo"), mountTable_.toUtf8());
        comctl::setDriveSources(
            {QDir(root()).filePath(QStringLiteral("mountinfo")), QDir(root()).filePath(QStringLiteral("sys"))});
    }

private:
    void writeFile(const QString& relative, const QByteArray& content) {
        const QString path = QDir(root()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    void link(const QString& target, const QString& relative) {
        const QString path = QDir(root()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
    }

    QTemporaryDir dir_;
    QString mountTable_ = QStringLiteral("22 1 0:21 / /proc rw - proc proc rw\n1 0 253:1 / / rw - ext4 /dev/vda1 rw\n");
    int mountId_ = 40;
};
