#pragma once
// What reaches the private PulseAudio server's null sink, heard at its monitor with parec:
// 16-bit stereo at 44.1 kHz, looked at 10 ms at a time. The event loop runs while it listens.
#include <QProcess>

class SinkListener {
public:
    SinkListener();   // starts parec on the sink's monitor; check started()
    ~SinkListener();  // stops it
    SinkListener(const SinkListener&) = delete;
    SinkListener& operator=(const SinkListener&) = delete;

    bool started() const { return started_; }

    // True once 10 ms of sound louder than the null sink's silence arrive; false when none does
    // within `seconds` (a bound against hangs only).
    bool waitForSound(int seconds);
    // True once 100 ms in a row arrive silent; false when the sink never falls silent.
    bool waitForSilence(int seconds);

private:
    // The loudest sample of the next 10 ms heard, or -1 when parec gave nothing in time.
    int nextPeak(int milliseconds);

    QProcess recorder_;
    bool started_ = false;
};
