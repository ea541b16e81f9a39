#include "media/audio_source.h"

#include <mpv/client.h>

namespace media {
namespace {

// One silent server (libmpv gives it up after its 10 s network timeout) and the next entry's
// start fit; the address's whole time to sound never grows with its entries or retries.
constexpr std::chrono::milliseconds DefaultFirstSoundDeadline{15000};
// A playlist naming a playlist is followed this deep.
constexpr int MaxNesting = 4;

std::chrono::milliseconds& deadlineOverride() {
    static std::chrono::milliseconds deadline{0};
    return deadline;
}

bool isHttp(const MediaAddress& address) {
    const QString scheme = address.url.scheme().toLower();
    return address.kind == MediaAddress::Kind::Network && (scheme == u"http" || scheme == u"https");
}

}  // namespace

std::chrono::milliseconds firstSoundDeadline() {
    return deadlineOverride().count() > 0 ? deadlineOverride() : DefaultFirstSoundDeadline;
}

void overrideFirstSoundDeadline(std::chrono::milliseconds deadline) { deadlineOverride() = deadline; }

AudioSource::AudioSource(bool keepOpen, QObject* parent) : QObject(parent) {
    settings_.keepOpen = keepOpen;
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &AudioSource::giveUp);
    connect(&resolver_, &PlaylistResolver::entriesRead, this, &AudioSource::onEntriesRead);
    connect(&resolver_, &PlaylistResolver::failed, this, &AudioSource::tryNextCandidate);
}

MpvEngine& AudioSource::engine() {
    if (!engine_) {
        engine_ = new MpvEngine(settings_, this);
        connect(engine_, &MpvEngine::changed, this, &AudioSource::stopDeadlineOnceSounding);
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
    untried_.clear();
    paused_ = paused;
    deadline_.start(firstSoundDeadline());
    tryCandidate({address, 0});
}

void AudioSource::tryCandidate(const Candidate& candidate) {
    current_ = candidate;
    sniffed_ = false;
    if (candidate.address.playlist != PlaylistKind::None) {
        if (engine_) engine_->unload();  // what played before stops while the list is read
        stage_ = Stage::Resolving;
        resolver_.start(candidate.address, PlaylistResolver::Mode::ByName);
        return;
    }
    stage_ = Stage::Opened;
    engine().load(candidate.address.target, paused_);
}

// The entry being tried failed: the next one in order, or the address has failed.
void AudioSource::tryNextCandidate() {
    if (stage_ == Stage::Closed || stage_ == Stage::Failed) return;
    if (untried_.empty()) {
        giveUp();
        return;
    }
    const Candidate next = untried_.front();
    untried_.pop_front();
    tryCandidate(next);
}

void AudioSource::giveUp() {
    deadline_.stop();
    resolver_.cancel();
    untried_.clear();
    if (engine_) engine_->unload();
    stage_ = Stage::Failed;
}

void AudioSource::onEntriesRead(const QList<MediaAddress>& entries) {
    // The list's entries come before whatever followed the list itself; lists nested too deep
    // are left out.
    const int depth = current_.depth + 1;
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (entry->playlist != PlaylistKind::None && depth > MaxNesting) continue;
        untried_.push_front({*entry, depth});
    }
    tryNextCandidate();
}

// The deadline is over once sound comes (or the load is ready, when opened paused), or once the
// load is over by itself.
void AudioSource::stopDeadlineOnceSounding() {
    if (!deadline_.isActive() || stage_ != Stage::Opened || !engine_) return;
    const EngineState& state = engine_->state();
    const bool sounding = state.phase == LoadPhase::Loaded && (state.playbackStarted || paused_);
    if (sounding || state.phase == LoadPhase::Ended) deadline_.stop();
}

void AudioSource::onEngineFailed(int error) {
    if (stage_ != Stage::Opened) return;
    // Only a server that answered with something libmpv could not read may have sent a playlist;
    // a refused connection, a 404 or a timeout is not worth asking again.
    if (!sniffed_ && isHttp(current_.address) && error == MPV_ERROR_UNKNOWN_FORMAT) {
        sniffed_ = true;
        stage_ = Stage::Resolving;
        resolver_.start(current_.address, PlaylistResolver::Mode::BySniffing);
        return;
    }
    tryNextCandidate();
}

void AudioSource::close() {
    deadline_.stop();
    resolver_.cancel();
    untried_.clear();
    if (engine_) engine_->unload();
    stage_ = Stage::Closed;
}

bool AudioSource::settle(std::chrono::milliseconds timeout) {
    if (stage_ != Stage::Opened || !engine_) return true;
    return engine_->settle(timeout);
}

void AudioSource::setPaused(bool paused) {
    paused_ = paused;
    if (stage_ == Stage::Opened && engine_) engine_->setPaused(paused);
    stopDeadlineOnceSounding();
}

void AudioSource::playOn() {
    paused_ = false;
    if (stage_ == Stage::Opened && engine_) engine_->playOn();
    stopDeadlineOnceSounding();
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
