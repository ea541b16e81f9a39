#include "media/mpv_engine.h"

#include "media/mpv_disposal.h"
#include "media/mpv_library.h"
#include "media/mpv_options.h"
#include "runtime/file_names.h"

#include <QDeadlineTimer>
#include <QMetaObject>

#include <algorithm>
#include <cstring>

namespace media {
namespace {

// Replies carry what they answer in their top byte and the request's serial below it.
enum ReplyKind : uint64_t { ReplyOther = 0, ReplyLoad = 1, ReplySeek = 2, ReplyDuration = 3, ReplyEnd = 4 };
constexpr int ReplyKindShift = 56;

uint64_t replyTag(ReplyKind kind, uint64_t serial) {
    return (static_cast<uint64_t>(kind) << ReplyKindShift) | (serial & ((1ull << ReplyKindShift) - 1));
}
ReplyKind replyKind(uint64_t tag) { return static_cast<ReplyKind>(tag >> ReplyKindShift); }
uint64_t replySerial(uint64_t tag) { return tag & ((1ull << ReplyKindShift) - 1); }

enum ObservedProperty : uint64_t {
    ObservedPosition = 1,
    ObservedDuration,
    ObservedPausedForCache,
    ObservedEofReached,
    ObservedVolume,
    ObservedMute,
};

struct Observation {
    ObservedProperty id;
    const char* name;
    mpv_format format;
};

constexpr Observation Observations[] = {
    {ObservedPosition, "time-pos", MPV_FORMAT_DOUBLE},
    {ObservedDuration, "duration", MPV_FORMAT_DOUBLE},
    {ObservedPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG},
    {ObservedEofReached, "eof-reached", MPV_FORMAT_FLAG},
    {ObservedVolume, "volume", MPV_FORMAT_DOUBLE},
    {ObservedMute, "mute", MPV_FORMAT_FLAG},
};

std::optional<int64_t> entryOfLoadReply(const mpv_node& result) {
    if (result.format != MPV_FORMAT_NODE_MAP || !result.u.list) return std::nullopt;
    const mpv_node_list& map = *result.u.list;
    for (int i = 0; i < map.num; ++i) {
        if (std::strcmp(map.keys[i], "playlist_entry_id") == 0 && map.values[i].format == MPV_FORMAT_INT64)
            return map.values[i].u.int64;
    }
    return std::nullopt;
}

}  // namespace

// The process's numeric locale is the program's to set, once, before threads run
// (rt::useDecimalPointNumbers): other players' threads may be running here.
MpvEngine::MpvEngine(const EngineSettings& settings, QObject* parent) : QObject(parent) {
    if (!loadMpv()) return;
    mpv_handle* handle = mpvCalls().create();
    if (!handle) return;
    applyPlayerOptions(handle);
    mpvCalls().set_option_string(handle, "keep-open", settings.keepOpen ? "yes" : "no");
    double volume = std::max(0.0, settings.volume);
    int mute = settings.mute ? 1 : 0;
    double speed = settings.speed;
    mpvCalls().set_option(handle, "volume", MPV_FORMAT_DOUBLE, &volume);
    mpvCalls().set_option(handle, "mute", MPV_FORMAT_FLAG, &mute);
    mpvCalls().set_option(handle, "speed", MPV_FORMAT_DOUBLE, &speed);
    if (mpvCalls().initialize(handle) < 0) {
        mpvCalls().terminate_destroy(handle);  // nothing runs yet: quick
        return;
    }
    for (const Observation& o : Observations) mpvCalls().observe_property(handle, o.id, o.name, o.format);
    state_.volume = volume;
    state_.mute = settings.mute;
    handle_ = handle;
    mpvCalls().set_wakeup_callback(handle_, &MpvEngine::onWakeup, this);
}

MpvEngine::~MpvEngine() {
    if (!handle_) return;
    // After this returns libmpv calls the old callback no more; a drain already queued to this
    // object dies with it.
    mpvCalls().set_wakeup_callback(handle_, nullptr, nullptr);
    terminateInBackground(handle_);
}

void MpvEngine::onWakeup(void* context) { static_cast<MpvEngine*>(context)->scheduleDrain(); }

// Runs on libmpv's threads: only posts.
void MpvEngine::scheduleDrain() {
    if (drainScheduled_.exchange(true)) return;
    QMetaObject::invokeMethod(this, &MpvEngine::drain, Qt::QueuedConnection);
}

void MpvEngine::drain() {
    drainScheduled_ = false;
    if (!handle_) return;
    for (;;) {
        mpv_event* event = mpvCalls().wait_event(handle_, 0);
        if (event->event_id == MPV_EVENT_NONE) break;
        handle(*event);
    }
    finishBatch();
}

void MpvEngine::finishBatch() {
    if (dirty_) {
        dirty_ = false;
        emit changed();
    }
    if (failureToReport_) {
        const int error = *failureToReport_;
        failureToReport_.reset();
        emit failed(error);
    }
}

bool MpvEngine::settled() const {
    return state_.phase != LoadPhase::Opening && !(state_.phase == LoadPhase::Loaded && durationPending_);
}

bool MpvEngine::settle(std::chrono::milliseconds timeout) {
    if (!handle_) return true;
    QDeadlineTimer deadline(timeout);
    while (!settled()) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0) break;
        mpv_event* event = mpvCalls().wait_event(handle_, remaining / 1000.0);
        if (event->event_id != MPV_EVENT_NONE) handle(*event);
    }
    finishBatch();
    return settled();
}

// Everything known of the file that was loaded goes: the next one starts from nothing.
void MpvEngine::resetFileState(LoadPhase phase) {
    state_.phase = phase;
    state_.error = 0;
    state_.started = false;
    state_.playbackStarted = false;
    state_.eofReached = false;
    state_.position = 0.0;
    state_.duration = 0.0;
    durationPending_ = false;
    seekPending_ = false;
    holdPosition_ = false;
    pausedSeekMade_ = false;
    awaitingEndReply_ = false;
}

void MpvEngine::load(const QString& target, bool paused) {
    ++loadSerial_;
    firstEntry_.reset();
    lastEntry_ = 0;
    resetFileState(LoadPhase::Opening);
    if (!handle_) {
        fail(MPV_ERROR_UNINITIALIZED);
        // Reported from the event loop, as a real failure would be, never from inside load().
        QMetaObject::invokeMethod(this, &MpvEngine::finishBatch, Qt::QueuedConnection);
        return;
    }
    awaitingLoadReply_ = true;
    paused_ = paused;
    // A pause set for an earlier file would otherwise carry over to this one.
    setPropertyFlag("pause", paused);
    // A file name keeps the bytes it has on the disk, UTF-8 or not.
    const QByteArray bytes = rt::encodeFileName(target);
    const char* command[] = {"loadfile", bytes.constData(), "replace", nullptr};
    mpvCalls().command_async(handle_, replyTag(ReplyLoad, loadSerial_), command);
}

void MpvEngine::unload() {
    ++loadSerial_;
    awaitingLoadReply_ = false;
    firstEntry_.reset();
    failureToReport_.reset();
    resetFileState(LoadPhase::Empty);
    if (!handle_) return;
    const char* command[] = {"stop", nullptr};
    mpvCalls().command_async(handle_, replyTag(ReplyOther, 0), command);
}

void MpvEngine::setPaused(bool paused) {
    paused_ = paused;
    awaitingEndReply_ = false;
    if (!paused) pausedSeekMade_ = false;
    // Paused before a seek has landed, the output would report the target less what it buffered.
    holdPosition_ = paused && (holdPosition_ || seekPending_);
    setPropertyFlag("pause", paused);
}

void MpvEngine::seek(double seconds) {
    state_.position = std::max(0.0, seconds);
    state_.eofReached = false;
    if (!handle_) return;
    ++seekSerial_;
    seekPending_ = true;
    // A paused output reports the sought position less the sound it has buffered ahead (the
    // silent output a whole 0.2 s of it); the position of a paused player is where it was sent.
    holdPosition_ = paused_;
    pausedSeekMade_ = pausedSeekMade_ || paused_;
    seekReplied_ = false;
    const QByteArray target = QByteArray::number(state_.position, 'f', 3);
    const char* command[] = {"seek", target.constData(), "absolute+exact", nullptr};
    mpvCalls().command_async(handle_, replyTag(ReplySeek, seekSerial_), command);
}

void MpvEngine::playOn() {
    if (awaitingEndReply_) return;
    if (state_.eofReached) {
        seek(0.0);
        setPaused(false);
        return;
    }
    if (pausedSeekMade_ && handle_) {
        playOnAfterPausedSeek();
        return;
    }
    setPaused(false);
}

// libmpv takes a file's end as reached once its last sound is handed to the output, and a seek
// made while paused fills the output at once: a paused seek into the last moments of a file (as
// every seek is once keep-open holds the file at its end) runs into the end there. libmpv
// announced "not at the end" as the seek began and announces nothing after it, so the state
// here says the file stands mid-way. Unpaused at its end, libmpv pauses itself again at once
// (keep-open) and plays nothing. So it is asked where it stands before it plays on: at its end,
// the file starts again from its beginning, as one that played to its end does.
void MpvEngine::playOnAfterPausedSeek() {
    awaitingEndReply_ = true;
    mpvCalls().get_property_async(handle_, replyTag(ReplyEnd, seekSerial_), "eof-reached", MPV_FORMAT_FLAG);
}

void MpvEngine::onEndReply(const mpv_event& event) {
    if (!awaitingEndReply_) return;
    awaitingEndReply_ = false;
    // A seek made meanwhile may have moved the file again: ask once more.
    if (event.reply_userdata != replyTag(ReplyEnd, seekSerial_)) {
        playOnAfterPausedSeek();
        return;
    }
    const auto* property = static_cast<const mpv_event_property*>(event.data);
    const bool atTheEnd =
        event.error >= 0 && property->format == MPV_FORMAT_FLAG && *static_cast<const int*>(property->data) != 0;
    if (atTheEnd) seek(0.0);
    setPaused(false);
    dirty_ = true;
}

void MpvEngine::setVolume(double percent) { setPropertyDouble("volume", std::max(0.0, percent)); }

void MpvEngine::setMute(bool mute) {
    state_.mute = mute;
    setPropertyFlag("mute", mute);
}

void MpvEngine::setSpeed(double speed) { setPropertyDouble("speed", speed); }

void MpvEngine::setPropertyFlag(const char* name, bool value) {
    if (!handle_) return;
    int flag = value ? 1 : 0;
    mpvCalls().set_property_async(handle_, replyTag(ReplyOther, 0), name, MPV_FORMAT_FLAG, &flag);
}

void MpvEngine::setPropertyDouble(const char* name, double value) {
    if (!handle_) return;
    mpvCalls().set_property_async(handle_, replyTag(ReplyOther, 0), name, MPV_FORMAT_DOUBLE, &value);
}

// Entries at or after the one our last loadfile created are ours (a playlist libmpv expands
// itself adds entries after it); anything older is an earlier load winding down.
bool MpvEngine::isOurs(int64_t entry) const { return firstEntry_ && entry >= *firstEntry_; }

void MpvEngine::fail(int error) {
    state_.phase = LoadPhase::Failed;
    state_.error = error;
    state_.playbackStarted = false;
    durationPending_ = false;
    failureToReport_ = error;
    dirty_ = true;
}

void MpvEngine::handle(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY: onCommandReply(event); break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        if (replyKind(event.reply_userdata) == ReplyEnd) {
            onEndReply(event);
            break;
        }
        if (replyKind(event.reply_userdata) == ReplyDuration && replySerial(event.reply_userdata) == loadSerial_) {
            durationPending_ = false;
            const auto* property = static_cast<const mpv_event_property*>(event.data);
            if (event.error >= 0 && property->format == MPV_FORMAT_DOUBLE)
                state_.duration = std::max(0.0, *static_cast<const double*>(property->data));
            dirty_ = true;
        }
        break;
    case MPV_EVENT_START_FILE:
        onStartFile(static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id);
        break;
    case MPV_EVENT_FILE_LOADED:
        if (currentIsOurs() && state_.phase == LoadPhase::Opening) {
            state_.phase = LoadPhase::Loaded;
            // The observed duration may not change (the same file again), so ask for it once.
            durationPending_ = true;
            mpvCalls().get_property_async(handle_, replyTag(ReplyDuration, loadSerial_), "duration", MPV_FORMAT_DOUBLE);
            dirty_ = true;
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (currentIsOurs() && state_.phase == LoadPhase::Loaded) {
            state_.playbackStarted = true;
            if (seekPending_ && seekReplied_) seekPending_ = false;
            dirty_ = true;
        }
        break;
    case MPV_EVENT_END_FILE: onEndFile(event); break;
    case MPV_EVENT_PROPERTY_CHANGE: onPropertyChange(event); break;
    default: break;
    }
}

void MpvEngine::onCommandReply(const mpv_event& event) {
    const uint64_t serial = replySerial(event.reply_userdata);
    switch (replyKind(event.reply_userdata)) {
    case ReplyLoad:
        if (serial != loadSerial_ || !awaitingLoadReply_) return;
        awaitingLoadReply_ = false;
        if (event.error < 0) {
            fail(event.error);
            return;
        }
        if (const auto* command = static_cast<const mpv_event_command*>(event.data))
            firstEntry_ = entryOfLoadReply(command->result);
        if (!firstEntry_) firstEntry_ = playingEntry_ + 1;  // libmpv too old to say: the next one
        lastEntry_ = *firstEntry_;
        break;
    case ReplySeek:
        if (serial != seekSerial_) return;
        seekReplied_ = true;
        if (event.error < 0) seekPending_ = false;
        break;
    default: break;
    }
}

void MpvEngine::onStartFile(int64_t entry) {
    playingEntry_ = entry;
    if (!isOurs(entry)) return;
    resetFileState(LoadPhase::Opening);
    state_.started = true;
    dirty_ = true;
}

void MpvEngine::onEndFile(const mpv_event& event) {
    const auto* end = static_cast<const mpv_event_end_file*>(event.data);
    if (!isOurs(end->playlist_entry_id)) return;
    state_.playbackStarted = false;
    durationPending_ = false;
    dirty_ = true;
    switch (end->reason) {
    case MPV_END_FILE_REASON_REDIRECT:
        // A playlist libmpv reads itself: its entries follow.
        if (end->playlist_insert_num_entries > 0)
            lastEntry_ = std::max(lastEntry_, end->playlist_insert_id + end->playlist_insert_num_entries - 1);
        if (end->playlist_insert_num_entries <= 0 && end->playlist_entry_id >= lastEntry_) {
            // A list without an entry, and nothing of ours after it: libmpv just goes idle.
            fail(MPV_ERROR_NOTHING_TO_PLAY);
            break;
        }
        state_.phase = LoadPhase::Opening;
        state_.started = false;
        break;
    case MPV_END_FILE_REASON_ERROR:
        fail(end->error);
        // libmpv goes on to the next entry of a playlist it expanded: not final yet.
        if (end->playlist_entry_id < lastEntry_) failureToReport_.reset();
        break;
    default: state_.phase = LoadPhase::Ended; break;
    }
}

void MpvEngine::onPropertyChange(const mpv_event& event) {
    const auto* property = static_cast<const mpv_event_property*>(event.data);
    const bool hasDouble = property->format == MPV_FORMAT_DOUBLE;
    const bool hasFlag = property->format == MPV_FORMAT_FLAG;
    const double number = hasDouble ? *static_cast<const double*>(property->data) : 0.0;
    const bool flag = hasFlag && *static_cast<const int*>(property->data) != 0;
    const bool ourFileIsOpen =
        currentIsOurs() && (state_.phase == LoadPhase::Opening || state_.phase == LoadPhase::Loaded);
    switch (event.reply_userdata) {
    case ObservedPosition:
        if (hasDouble && ourFileIsOpen && !seekPending_ && !holdPosition_) state_.position = std::max(0.0, number);
        break;
    case ObservedDuration:
        if (hasDouble && ourFileIsOpen) state_.duration = std::max(0.0, number);
        break;
    case ObservedPausedForCache: state_.pausedForCache = flag; break;
    case ObservedEofReached:
        if (!ourFileIsOpen) break;
        state_.eofReached = flag;
        // Held open at its end, libmpv pauses by itself: a seek from there is a paused one.
        if (flag) paused_ = true;
        break;
    case ObservedVolume:
        if (hasDouble) state_.volume = number;
        break;
    case ObservedMute:
        if (hasFlag) state_.mute = flag;
        break;
    default: return;
    }
    dirty_ = true;
}

}  // namespace media
