#pragma once
// A private PulseAudio server with one null sink, for tests that need a real mixer device: the
// ALSA `default` device reaches it through the PulseAudio plugin while PULSE_SERVER names its
// socket. Started and stopped by its process id.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

class PulseServer {
public:
    PulseServer();   // starts the server; check started() / whyNot()
    ~PulseServer();  // stops it and forgets PULSE_SERVER
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool started() const { return pid_ > 0; }
    const QString& whyNot() const { return whyNot_; }

    // Runs pactl against this server: its standard output, or a null text on failure.
    QString pactl(const QStringList& arguments) const;

private:
    QTemporaryDir folder_;
    QProcess server_;
    pid_t pid_ = -1;
    QString whyNot_;
};
