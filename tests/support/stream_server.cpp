/*
 * Runs icecast2 and an ffmpeg source as child processes for the tests. start writes a
 * configuration and web root into a fresh temporary folder and launches icecast2. It polls until
 * every configured port accepts connections, then runs ffmpeg against the first port, restarting
 * it until a GET of the mount answers 200. stop, also called by the destructor, ends the source
 * and then the server. The free helpers probe loopback ports by connecting, and waitUntil polls a
 * predicate until it holds or a deadline passes.
 */
#include "stream_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace testing_support {
namespace {

// icecast2 refuses to run as root; the Debian package's own account takes over after it has
// bound its ports.
constexpr const char* ServerUser = "icecast2";
constexpr const char* ServerGroup = "icecast";

// A connection to 127.0.0.1:port that gives up after a second; -1 when refused.
int connectLoopback(uint16_t port) {
    // SOCK_CLOEXEC keeps the socket from ever being inherited by the server or source that this
    // process starts.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    timeval limit{1, 0};
    // These limits bound the request send and the status read in answers to about a second each.
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool accepts(uint16_t port) {
    const int fd = connectLoopback(port);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

template <typename Predicate>
bool waitUntil(Predicate done, int ms) {
    // The predicate is checked before the deadline, so a condition that becomes true by the last
    // poll still counts; with ms 60000 the loop makes at most about 1200 rounds of 50 ms.
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

QString xml(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

StreamServer::StreamServer(Setup setup) : setup_(std::move(setup)) {
    // Each server gets a new random password: a 64-bit number written in base 36.
    sourcePassword_ = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

StreamServer::~StreamServer() { stop(); }

bool StreamServer::answers(uint16_t port, const QString& path) {
    const int fd = connectLoopback(port);
    if (fd < 0) return false;
    const QByteArray request = "GET " + path.toLatin1() + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    // Fifteen bytes are enough to hold a status line such as HTTP/1.0 200 OK. MSG_WAITALL waits
    // for all fifteen, ending early only at the one-second limit or when the server closes. More
    // than 12 bytes must arrive before the code is looked for.
    char status[16] = {};
    // MSG_NOSIGNAL turns a peer that has already closed into a failed send, instead of a SIGPIPE
    // that would end the test.
    const bool ok = send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size() &&
                    recv(fd, status, sizeof status - 1, MSG_WAITALL) > 12;
    close(fd);
    return ok && QByteArray(status).contains(" 200 ");
}

bool StreamServer::writeConfig(QString* reason) {
    const QString root = dir_->path();
    const QString webroot = root + "/web";
    const QString logs = root + "/log";
    // Only as root is the package account looked up and required. Otherwise account stays null,
    // nothing is chowned, and the config carries no changeowner element.
    const bool asRoot = geteuid() == 0;
    const passwd* account = asRoot ? getpwnam(ServerUser) : nullptr;
    if (asRoot && !account) {
        *reason = QStringLiteral("the account %1 of the icecast2 package is missing").arg(ServerUser);
        return false;
    }
    // The server reads its files and writes its logs after giving up root.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                    QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    if (!QDir().mkpath(webroot) || !QDir().mkpath(logs) ||
        (account && chown(logs.toLocal8Bit().constData(), account->pw_uid, account->pw_gid) != 0)) {
        *reason = QStringLiteral("cannot prepare the server's folders in %1").arg(root);
        return false;
    }
    for (const auto& [path, content] : setup_.files) {
        // Each path, with its leading slash, lies below the web root: /hi2.asx becomes
        // <root>/web/hi2.asx. A failed mkpath of its folder shows up as the open failing.
        const QString file = webroot + path;
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
            *reason = QStringLiteral("cannot write %1").arg(file);
            return false;
        }
    }
    for (const QString& folder : {webroot, logs}) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    }

    QString config = QStringLiteral("<icecast>\n<hostname>127.0.0.1</hostname>\n");
    config += QStringLiteral(
        "<limits><clients>20</clients><sources>2</sources><burst-on-connect>1</burst-on-connect>"
        "<burst-size>65535</burst-size><source-timeout>10</source-timeout></limits>\n");
    // The same %1 fills both places, so the admin password is the source password with an x
    // appended.
    config += QStringLiteral(
                  "<authentication><source-password>%1</source-password><admin-user>admin</admin-user>"
                  "<admin-password>%1x</admin-password></authentication>\n")
                  .arg(QString::fromLatin1(sourcePassword_));
    for (uint16_t port : setup_.ports)
        config +=
            QStringLiteral("<listen-socket><port>%1</port><bind-address>127.0.0.1</bind-address></listen-socket>\n")
                .arg(port);
    // The paths are escaped because the temporary folder's name goes straight into XML text.
    config += QStringLiteral(
                  "<paths><basedir>%1</basedir><logdir>%2</logdir><webroot>%3</webroot>"
                  "<adminroot>/usr/share/icecast2/admin</adminroot>\n")
                  .arg(xml(root), xml(logs), xml(webroot));
    // Each alias maps a client path to the one mount. Port 0 leaves out the port attribute; {80,
    // "/"} gives <alias source="/" destination="/live.mp3" port="80"/>.
    for (const Alias& alias : setup_.aliases) {
        const QString port = alias.port ? QStringLiteral(" port=\"%1\"").arg(alias.port) : QString();
        config += QStringLiteral("<alias source=\"%1\" destination=\"%2\"%3/>\n")
                      .arg(xml(alias.path), QLatin1String(Mount), port);
    }
    config += QStringLiteral(
        "</paths>\n<logging><errorlog>error.log</errorlog><accesslog>access.log</accesslog>"
        "<loglevel>2</loglevel></logging>\n<security><chroot>0</chroot>");
    if (account)
        config += QStringLiteral("<changeowner><user>%1</user><group>%2</group></changeowner>")
                      .arg(QLatin1String(ServerUser), QLatin1String(ServerGroup));
    config += QStringLiteral("</security>\n</icecast>\n");

    QFile out(root + "/icecast.xml");
    if (!out.open(QIODevice::WriteOnly) || out.write(config.toUtf8()) < 0) {
        *reason = QStringLiteral("cannot write the server's configuration");
        return false;
    }
    return true;
}

bool StreamServer::startProgram(QProcess& process, const QString& program, const QStringList& arguments,
                                QString* reason) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *reason = QStringLiteral("%1 is not installed (scripts/setup.sh installs it)").arg(program);
        return false;
    }
    // Error output goes to the test's own stderr, so the programs' complaints show in the test
    // log. Standard input and output are the null device.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    // Gone with the test, even when the test crashes.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(path, arguments);
    if (!process.waitForStarted(5000)) {
        *reason = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return false;
    }
    return true;
}

bool StreamServer::start(QString* reason) {
    if (setup_.ports.empty()) {
        *reason = QStringLiteral("a stream server needs a port");
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid() || !writeConfig(reason)) return false;

    icecast_ = std::make_unique<QProcess>();
    if (!startProgram(*icecast_, "icecast2", {"-c", dir_->path() + "/icecast.xml"}, reason)) return false;
    const auto upOnEveryPort = [this] {
        for (uint16_t port : setup_.ports)
            if (!accepts(port)) return false;
        return true;
    };
    // waitUntil also returns true when icecast2 exits, so the state is checked again; a server
    // that quit reports failure, not success.
    if (!waitUntil([&] { return upOnEveryPort() || icecast_->state() == QProcess::NotRunning; }, 60000) ||
        icecast_->state() == QProcess::NotRunning) {
        *reason = QStringLiteral("icecast2 did not come up on its ports (see %1/log)").arg(dir_->path());
        return false;
    }

    const uint16_t sourcePort = setup_.ports.front();
    const QString target = QStringLiteral("icecast://source:%1@127.0.0.1:%2%3")
                               .arg(QString::fromLatin1(sourcePassword_))
                               .arg(sourcePort)
                               .arg(QLatin1String(Mount));
    const QStringList sourceArguments{"-nostdin",
                                      "-loglevel",
                                      "error",
                                      "-re",
                                      "-f",
                                      "lavfi",
                                      "-i",
                                      "sine=frequency=440",
                                      "-c:a",
                                      "libmp3lame",
                                      "-b:a",
                                      "128k",
                                      "-content_type",
                                      "audio/mpeg",
                                      "-f",
                                      "mp3",
                                      target};
    // On a busy machine the server can still turn the source away a moment after its ports
    // accept: a source that gave up is started again until the mount answers (a minute at most,
    // a bound only against a hang).
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        // A new ffmpeg is made when none exists yet or the last one exited; one still running is
        // left to keep trying.
        if (!source_ || source_->state() == QProcess::NotRunning) {
            source_ = std::make_unique<QProcess>();
            if (!startProgram(*source_, "ffmpeg", sourceArguments, reason)) return false;
        }
        // Success needs the mount to answer and ffmpeg to still be running. A source that quits
        // ends the wait early and is replaced after a 200 ms pause. The wait is given the time
        // left on the shared deadline, never below 1 ms.
        if (waitUntil([&] { return answers(sourcePort, Mount) || source_->state() == QProcess::NotRunning; },
                      int(std::max<qint64>(deadline.remainingTime(), 1))) &&
            source_->state() != QProcess::NotRunning)
            return true;
        QThread::msleep(200);
    }
    *reason = QStringLiteral("the stream's source did not reach icecast2");
    return false;
}

void StreamServer::stop() {
    // The source is stopped before the server. Each process gets terminate and five seconds, then
    // kill and two more. Processes already stopped or never made are skipped, so a second stop, as
    // the destructor does after an explicit one, does nothing.
    for (auto* process : {source_.get(), icecast_.get()}) {
        if (!process || process->state() == QProcess::NotRunning) continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
    source_.reset();
    icecast_.reset();
}

}  // namespace testing_support
