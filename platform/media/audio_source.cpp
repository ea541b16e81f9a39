#include "media/audio_source.h"

#include <mpv/client.h>

namespace media {
namespace {

bool isHttp(const MediaAddress& address) {
    const QString scheme = address.url.scheme().toLower();
    return address.kind == MediaAddress::Kind::Network && (scheme == u"http" || scheme == u"https");
}

}  // namespace

AudioSource::AudioSource(bool keepOpen, QObject* parent) : QObject(parent) {
    settings_.keepOpen = keepOpen;
    connect(&resolver_, &PlaylistResolver::resolved, this, &AudioSource::openResolved);
    connect(&resolver_, &PlaylistResolver::failed, this, &AudioSource::onResolveFailed);
}

MpvEngine& AudioSource::engine() {
    if (!engine_) {
        engine_ = new MpvEngine(settings_, this);
        connect(engine_, &MpvEngine::changed, this, &AudioSource::changed);
        connect(engine_, &MpvEngine::failed, this, &AudioSource::onEngineFailed);
    }
    return *engine_;
}

const EngineState& AudioSource::engineState() const {
    static const EngineState blank;
    return stage_ == Stage::Opened && engine_ ? engine_->state() : blank;
}

void AudioSource::open(const MediaAddress& address, bool paused) {
    resolver_.cancel();
    paused_ = paused;
    sniffed_ = false;
    if (address.playlist != PlaylistKind::None) {
        if (engine_) engine_->unload();   // what played before stops while the list is read
        stage_ = Stage::Resolving;
        resolver_.start(address, PlaylistResolver::Mode::ByName);
    } else {
        openResolved(address);
    }
    emit changed();
}

void AudioSource::openResolved(const MediaAddress& address) {
    opened_ = address;
    stage_ = Stage::Opened;
    engine().load(address.target, paused_);
    emit changed();
}

void AudioSource::close() {
    resolver_.cancel();
    if (engine_) engine_->unload();
    stage_ = Stage::Closed;
    emit changed();
}

void AudioSource::onEngineFailed(int error) {
    if (stage_ != Stage::Opened) return;
    // Only a server that answered with something libmpv could not read may have sent a playlist;
    // a refused connection, a 404 or a timeout is not worth asking again.
    if (!sniffed_ && isHttp(opened_) && error == MPV_ERROR_UNKNOWN_FORMAT) {
        sniffed_ = true;
        stage_ = Stage::Resolving;
        resolver_.start(opened_, PlaylistResolver::Mode::BySniffing);
    } else {
        stage_ = Stage::Failed;
    }
    emit changed();
}

void AudioSource::onResolveFailed() {
    if (engine_) engine_->unload();
    stage_ = Stage::Failed;
    emit changed();
}

bool AudioSource::settle(std::chrono::milliseconds timeout) {
    if (stage_ != Stage::Opened || !engine_) return true;
    return engine_->settle(timeout);
}

void AudioSource::setPaused(bool paused) {
    paused_ = paused;
    if (stage_ == Stage::Opened && engine_) engine_->setPaused(paused);
}

void AudioSource::seek(double seconds) {
    if (stage_ == Stage::Opened && engine_) engine_->seek(seconds);
}

void AudioSource::setVolume(double percent) {
    settings_.volume = percent;
    if (engine_) engine_->setVolume(percent);
}

void AudioSource::setMute(bool mute) {
    settings_.mute = mute;
    if (engine_) engine_->setMute(mute);
}

bool AudioSource::mute() const { return engine_ ? engine_->state().mute : settings_.mute; }

void AudioSource::setSpeed(double speed) {
    settings_.speed = speed;
    if (engine_) engine_->setSpeed(speed);
}

}  // namespace media
