#pragma once
// Fixtures and waiting for the media tests.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

namespace media_testing {

// Files made by ffmpeg when the tests are built.
inline QString fixture(const char* name) { return QStringLiteral(MEDIA_FIXTURE_DIR "/") + QLatin1String(name); }

inline QByteArray readFixture(const char* name) {
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the event loop until `done` holds or `ms` have passed; returns whether it held.
template <typename Predicate>
bool waitFor(Predicate done, int ms = 15000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Runs the event loop for `ms`, calling `watch` all along.
template <typename Watch>
void runFor(int ms, Watch watch) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        watch();
        QThread::msleep(2);
    }
}

inline void runFor(int ms) {
    runFor(ms, [] {});
}

}  // namespace media_testing
