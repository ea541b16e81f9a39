/*
 * Listens to the private server's null sink through parec and judges sound by the loudest sample
 * in each 10 ms chunk. nextPeak waits for a full chunk, running the event loop meanwhile.
 * waitForSound stops at the first loud chunk. waitForSilence needs ten quiet chunks in a row. A
 * peak of -1 from a dead or late recorder ends either wait with false.
 */
#include "sink_listener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Loud = 1000;                  // of 32767: well above the silence of zeros
constexpr int Quiet = 100;                  // below it: silence
// 441 frames times 2 channels times 2 bytes makes 1764 bytes per chunk.
constexpr qint64 ChunkBytes = 441 * 2 * 2;  // 10 ms of 16-bit stereo at 44.1 kHz
constexpr int SilentChunksInARow = 10;      // 100 ms

}  // namespace

SinkListener::SinkListener() {
    recorder_.start("parec", {"--device=nullsink.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                              "--latency-msec=10"});
    started_ = recorder_.waitForStarted(5000);
}

SinkListener::~SinkListener() {
    if (recorder_.state() == QProcess::NotRunning) return;
    recorder_.kill();
    recorder_.waitForFinished(5000);
}

int SinkListener::nextPeak(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (recorder_.bytesAvailable() < ChunkBytes) {
        if (deadline.hasExpired() || recorder_.state() == QProcess::NotRunning) return -1;
        // The players' own events come through the event loop too: it keeps running meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    const QByteArray chunk = recorder_.read(ChunkBytes);
    int peak = 0;
    // Reads whole 16-bit samples only: i + 1 < size skips a trailing odd byte.
    for (qsizetype i = 0; i + 1 < chunk.size(); i += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, chunk.constData() + i, sizeof sample);
        // Widened to int before abs, so -32768 gives 32768 without overflow.
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

bool SinkListener::waitForSound(int seconds) {
    QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        // At least 1 ms, so a nearly spent deadline still gets one last try at a chunk.
        const int peak = nextPeak(int(std::max<qint64>(1, deadline.remainingTime())));
        if (peak < 0) return false;
        if (peak > Loud) return true;
    }
    return false;
}

bool SinkListener::waitForSilence(int seconds) {
    QDeadlineTimer deadline(seconds * 1000);
    int silent = 0;
    while (!deadline.hasExpired()) {
        const int peak = nextPeak(int(std::max<qint64>(1, deadline.remainingTime())));
        if (peak < 0) return false;
        // A chunk at or above Quiet resets the count, so the ten quiet chunks must come in a row.
        silent = peak < Quiet ? silent + 1 : 0;
        if (silent >= SilentChunksInARow) return true;
    }
    return false;
}
