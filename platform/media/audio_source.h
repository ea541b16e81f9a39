#pragma once
// What both players share: opening an address into their libmpv engine. A playlist file is
// first resolved to the stream it names; an http address whose content libmpv cannot read is
// looked at once more, in case its server sends a playlist under a name that does not say so.
// The engine is created on first use, so a player that only ever shows a picture costs no
// libmpv instance.
#include "media/media_address.h"
#include "media/mpv_engine.h"
#include "media/playlist_resolver.h"

#include <QObject>

#include <chrono>

namespace media {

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

    // Settings survive the engine: they apply from its creation on.
    void setVolume(double percent);
    void setMute(bool mute);
    bool mute() const;
    void setSpeed(double speed);

signals:
    void changed();

private:
    MpvEngine& engine();
    void openResolved(const MediaAddress& address);
    void onEngineFailed(int error);
    void onResolveFailed();

    EngineSettings settings_;
    MpvEngine* engine_ = nullptr;
    PlaylistResolver resolver_;
    MediaAddress opened_;
    Stage stage_ = Stage::Closed;
    bool paused_ = false;
    bool sniffed_ = false;
};

}  // namespace media
