#pragma once
// What both players share: opening an address into their libmpv engine. A playlist file is
// first read into the addresses it names, and they are tried in their order until one opens (a
// playlist naming a playlist is followed a few levels deep); an http address whose content
// libmpv cannot read is looked at once more, in case its server sends a playlist under a name
// that does not say so. Everything from the address write to the first sound (connecting,
// headers, playlist fetches, redirects, further entries) shares one deadline, past which the
// address has failed. The engine is created on first use, so a player that only ever shows a
// picture costs no libmpv instance.
#include "media/media_address.h"
#include "media/mpv_engine.h"
#include "media/playlist_resolver.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>

namespace media {

// From an address write to its first sound (or to loaded, when opened paused).
std::chrono::milliseconds firstSoundDeadline();
// Replaces that deadline for the addresses written from now on; 0 restores it. Tests shorten it
// to see an address given up without waiting the real time (media/media_testing.h).
void overrideFirstSoundDeadline(std::chrono::milliseconds deadline);

class AudioSource : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        Closed,     // nothing open
        Resolving,  // reading a playlist
        Opened,     // handed to the engine: its state tells the rest
        Failed,     // nothing playable came of it
    };

    explicit AudioSource(bool keepOpen, QObject* parent = nullptr);

    // `address` must open something (a local file or a network address).
    void open(const MediaAddress& address, bool paused);
    void close();

    Stage stage() const { return stage_; }
    // The engine's state while Opened; a blank state otherwise.
    const EngineState& engineState() const;

    // Waits, for `timeout` at most, until a local file is loaded or has failed.
    bool settle(std::chrono::milliseconds timeout);

    void setPaused(bool paused);
    void seek(double seconds);
    // Unpauses, from the beginning when the file is held at its end (MpvEngine::playOn).
    void playOn();

    // Settings survive the engine: they apply from its creation on.
    void setVolume(double percent);
    void setMute(bool mute);
    bool mute() const;
    void setSpeed(double speed);

private:
    // An address to try, and how deep in playlists it was found.
    struct Candidate {
        MediaAddress address;
        int depth = 0;
    };

    MpvEngine& engine();
    void tryCandidate(const Candidate& candidate);
    void tryNextCandidate();
    void giveUp();
    void onEntriesRead(const QList<MediaAddress>& entries);
    void onEngineFailed(int error);
    void stopDeadlineOnceSounding();

    EngineSettings settings_;
    MpvEngine* engine_ = nullptr;
    PlaylistResolver resolver_;
    Candidate current_;
    std::deque<Candidate> untried_;  // further entries, in order
    QTimer deadline_;
    Stage stage_ = Stage::Closed;
    bool paused_ = false;
    bool sniffed_ = false;
};

}  // namespace media
