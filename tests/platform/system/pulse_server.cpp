#include "pulse_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <alsa/asoundlib.h>
#include <csignal>
#include <cstdlib>

namespace {

// ALSA reads its configuration once per process, and whether `default` leads to PulseAudio is
// decided then (by whether a server answers). Drop it so that the next open looks again.
void forgetAlsaConfiguration() { snd_config_update_free_global(); }

}  // namespace

PulseServer::PulseServer() {
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty()) {
        whyNot_ = "pulseaudio is not installed";
        return;
    }
    if (QStandardPaths::findExecutable("pactl").isEmpty()) {
        whyNot_ = "pactl is not installed";
        return;
    }
    if (!folder_.isValid()) {
        whyNot_ = "no temporary folder";
        return;
    }
    const QString socket = folder_.path() + "/native";
    server_.setProgram(program);
    server_.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "--use-pid-file=no", "-L",
                          "module-null-sink sink_name=nullsink", "-L",
                          "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // Everything the server keeps (cookie, state, runtime files) goes into the private folder:
    // a runtime or configuration folder inherited from a session (another user's, or none that
    // exists) makes it refuse to start, and the user's own must not be touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
        environment.insert(variable, folder_.path());
    server_.setProcessEnvironment(environment);
    server_.setStandardErrorFile(folder_.path() + "/log");
    server_.start();
    if (!server_.waitForStarted(5000)) {
        whyNot_ = "pulseaudio did not start: " + server_.errorString();
        return;
    }
    pid_ = pid_t(server_.processId());

    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(folder_.path() + "/native")) {
        if (server_.waitForFinished(20)) {
            pid_ = -1;
            QFile log(folder_.path() + "/log");
            log.open(QIODevice::ReadOnly);
            whyNot_ = "pulseaudio exited at start: " + QString::fromLocal8Bit(log.readAll()).trimmed();
            return;
        }
        if (clock.elapsed() > 5000) {
            ::kill(pid_, SIGKILL);
            server_.waitForFinished(5000);
            pid_ = -1;
            whyNot_ = "pulseaudio did not open its socket within 5 s";
            return;
        }
    }
    ::setenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit().constData(), 1);
    forgetAlsaConfiguration();
}

PulseServer::~PulseServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        if (!server_.waitForFinished(5000)) {
            ::kill(pid_, SIGKILL);
            server_.waitForFinished(5000);
        }
    }
    ::unsetenv("PULSE_SERVER");
    forgetAlsaConfiguration();
}

QString PulseServer::pactl(const QStringList& arguments) const {
    QProcess process;
    process.start("pactl", arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0) return {};
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return out.isNull() ? QStringLiteral("") : out;  // success with no output is still not null
}
