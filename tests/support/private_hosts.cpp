/*
 * Builds a hosts file from the machine's /etc/hosts plus one loopback line per given name, then
 * bind-mounts it over /etc/hosts. The mount happens inside the private mount namespace that
 * usePrivateMounts sets up first. The failure helper pairs a step's name with the errno text.
 */
#include "private_hosts.h"

#include "private_mounts.h"

#include <QFile>
#include <QTemporaryFile>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testing_support {
namespace {

constexpr const char* HostsFile = "/etc/hosts";

QString failure(const char* step) { return QStringLiteral("%1: %2").arg(QLatin1String(step), std::strerror(errno)); }

}  // namespace

bool usePrivateHosts(const QStringList& names, QString* reason) {
    if (!usePrivateMounts(reason)) return false;
    QFile original(QString::fromLatin1(HostsFile));
    // An unreadable or missing hosts file gives an empty start, so the copy then holds only the
    // added names.
    QByteArray hosts = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    // Without this newline, the first added line would join the last line of the original.
    if (!hosts.isEmpty() && !hosts.endsWith('\n')) hosts += '\n';
    for (const QString& name : names) hosts += "127.0.0.1 " + name.toLatin1() + '\n';

    QTemporaryFile file;
    if (!file.open() || file.write(hosts) != hosts.size() || !file.flush()) {
        *reason = QStringLiteral("cannot write the private hosts file");
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    // The mount holds the file itself: it stays in place after the temporary name is gone.
    if (mount(file.fileName().toLocal8Bit().constData(), HostsFile, nullptr, MS_BIND, nullptr) != 0) {
        *reason = failure("cannot put the private hosts file in place");
        return false;
    }
    return true;
}

}  // namespace testing_support
