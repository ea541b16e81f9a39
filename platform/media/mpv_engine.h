#pragma once
// One libmpv player, driven without ever waiting on it: commands and property writes go out
// asynchronously, libmpv's events come back through its wakeup callback, queued to the thread
// that owns the engine, and every reader sees the state cached from those events.
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

struct mpv_handle;
struct mpv_event;

namespace media {

// Where the load that was asked for last stands.
enum class LoadPhase {
    Empty,    // nothing asked for, or unloaded
    Opening,  // handed to libmpv, not loaded yet (connecting, probing)
    Loaded,   // headers read; decoding
    Ended,    // played to its end and unloaded (or stopped by libmpv itself)
    Failed,   // could not be opened or played
};

struct EngineState {
    LoadPhase phase = LoadPhase::Empty;
    int error = 0;                 // libmpv's error code when Failed
    bool started = false;          // libmpv has begun opening the load (left its queue)
    bool playbackStarted = false;  // sound has started since the load was loaded
    bool pausedForCache = false;   // waiting for network data
    bool eofReached = false;       // held at its end (keep-open)
    double position = 0.0;         // seconds
    double duration = 0.0;         // seconds; 0 while unknown
    double volume = 100.0;         // libmpv's volume in percent, as libmpv reports it
    bool mute = false;             // as libmpv reports it, whoever set it
};

struct EngineSettings {
    bool keepOpen = false;  // hold a file paused at its end instead of unloading it
    double volume = 100.0;  // libmpv percent (cubic: 50 % is one eighth of the amplitude)
    bool mute = false;
    double speed = 1.0;
};

class MpvEngine : public QObject {
    Q_OBJECT
public:
    explicit MpvEngine(const EngineSettings& settings, QObject* parent = nullptr);
    ~MpvEngine() override;

    // False when libmpv refused to start (it does under a locale that writes numbers with a
    // decimal comma: see rt::useDecimalPointNumbers); loads then fail at once.
    bool available() const { return handle_ != nullptr; }
    const EngineState& state() const { return state_; }

    // Opens `target` (an absolute path or an encoded address), replacing what is loaded.
    void load(const QString& target, bool paused);
    void unload();
    void setPaused(bool paused);
    void seek(double seconds);
    // Plays on from where the file stands, or from its beginning when it is held at its end. After
    // a seek made while paused libmpv is asked first where it stands: see playOnAfterPausedSeek.
    void playOn();
    void setVolume(double percent);
    void setMute(bool mute);
    void setSpeed(double speed);

    // Handles libmpv's events on the calling thread until the current load is loaded with its
    // duration known, or has failed, for `timeout` at most. Returns whether it settled.
    bool settle(std::chrono::milliseconds timeout);

signals:
    void changed();
    // The current load failed and libmpv has nothing of it left to try.
    void failed(int error);

private:
    void scheduleDrain();
    void drain();
    void handle(const mpv_event& event);
    void finishBatch();
    void onCommandReply(const mpv_event& event);
    void onStartFile(int64_t entry);
    void onEndFile(const mpv_event& event);
    void onPropertyChange(const mpv_event& event);
    void onEndReply(const mpv_event& event);
    void playOnAfterPausedSeek();
    bool isOurs(int64_t entry) const;
    bool currentIsOurs() const { return isOurs(playingEntry_); }
    bool settled() const;
    void resetFileState(LoadPhase phase);
    void fail(int error);
    void setPropertyFlag(const char* name, bool value);
    void setPropertyDouble(const char* name, double value);

    static void onWakeup(void* context);

    mpv_handle* handle_ = nullptr;
    EngineState state_;
    std::atomic<bool> drainScheduled_{false};

    uint64_t loadSerial_ = 0;  // counts load() and unload() calls
    bool awaitingLoadReply_ = false;
    std::optional<int64_t> firstEntry_;  // libmpv's playlist entry of the current load
    int64_t lastEntry_ = 0;              // its last entry, once a playlist expanded it
    int64_t playingEntry_ = -1;          // the entry libmpv started last, ours or not
    bool durationPending_ = false;
    uint64_t seekSerial_ = 0;
    bool seekPending_ = false;  // position readings are stale until the seek lands
    bool seekReplied_ = false;
    bool paused_ = false;            // as last asked for, or as libmpv paused at the end
    bool holdPosition_ = false;      // paused with a seek: the position is its target
    bool pausedSeekMade_ = false;    // a seek while paused, not played on from yet
    bool awaitingEndReply_ = false;  // playOn waits to hear whether libmpv is at its end
    bool dirty_ = false;
    std::optional<int> failureToReport_;
};

}  // namespace media
