/*
 * Implements the MediaPlayer control over an AudioSource for sound and a QMovie for animated
 * pictures. setFileName classifies the written name, closes whatever was held, and opens either a
 * picture or a sound; content_ records which one, and every transport call branches on it. For
 * sound, intent_ holds what the program last asked for, and PlayState combines it with the
 * source's stage and libmpv's load phase. The view is created on first request and picks up the
 * current movie and back colour then.
 */
#include "media/media_player.h"

#include "media/animation_view.h"

#include <QImageReader>
#include <QMovie>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace media {
namespace {

// libmpv loads a local file in about 20 ms, much longer on a busy machine; the MP3 window reads
// PlayState right after Play and shows the song's title only on 2, so the write waits for
// libmpv's answer however long a loaded machine takes. The bound is only against a hang (a dead
// network mount): past it the file goes on loading on its own, PlayState 3 meanwhile.
constexpr std::chrono::seconds LocalOpenHangBound{10};

// Judges the format by the file's bytes, not its extension; only formats QMovie can play count,
// and anything else goes on to be opened as sound.
bool isAnimatedPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    return !format.isEmpty() && QMovie::supportedFormats().contains(format);
}

}  // namespace

// Between the bounds the percent is 100·10^(v/6000), whose cube 10^(v/2000) is the gain 10^(dB/20)
// for v hundredths of a decibel. Example: -2000 (−20 dB) gives about 46.4 percent, and 0.464³ ≈
// 0.1, the −20 dB gain.
double mpvVolumeForHundredthsOfDecibel(int volume) {
    if (volume <= -10000) return 0.0;
    if (volume >= 0) return 100.0;
    // The control's gain is 10^(dB/20); libmpv's is (percent/100)^3.
    return 100.0 * std::pow(10.0, volume / 6000.0);
}

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent), audio_(/*keepOpen=*/true) {
    audio_.setVolume(mpvVolumeForHundredthsOfDecibel(volume_));
}

MediaPlayer::~MediaPlayer() {
    // closeContent detaches the movie from the view before freeing it; view_ is a QPointer, so a
    // view already deleted elsewhere reads null here.
    closeContent();
    delete view_;
}

AnimationView* MediaPlayer::view() {
    // movie_ may be null here, and then the view starts empty.
    if (!view_) {
        view_ = new AnimationView;
        view_->setBackColor(rt::toQColor(backColor_));
        connect(view_, &AnimationView::pictureResized, this, &MediaPlayer::pictureResized);
        view_->setMovie(movie_.get());
    }
    return view_;
}

void MediaPlayer::setFileName(const QString& name) {
    const MediaAddress address = classifyAddress(name);
    fileName_ = address.text;
    // Whatever was held is closed even when the new name opens nothing, so a bad name leaves the
    // control closed while FileName still reads the text back.
    closeContent();
    if (address.kind == MediaAddress::Kind::LocalFile && isAnimatedPicture(address.target)) {
        openPicture(address.target);
        return;
    }
    if (!address.opensSomething()) return;
    content_ = Content::Sound;
    soundAddress_ = address;
    // The second argument opens the source paused whenever AutoStart is off.
    intent_ = autoStart_ ? Intent::Playing : Intent::Stopped;
    audio_.open(address, intent_ != Intent::Playing);
    if (address.kind == MediaAddress::Kind::LocalFile && address.playlist == PlaylistKind::None)
        audio_.settle(LocalOpenHangBound);
}

void MediaPlayer::closeContent() {
    if (content_ == Content::Sound) audio_.close();
    if (movie_) {
        if (view_) view_->setMovie(nullptr);
        movie_.reset();
    }
    content_ = Content::None;
}

bool MediaPlayer::openPicture(const QString& path) {
    auto movie = std::make_unique<QMovie>(path);
    // content_ is already None here, so a file QMovie cannot read leaves the control closed.
    if (!movie->isValid()) return false;
    movie->setCacheMode(QMovie::CacheAll);
    // A stopped picture shows its first frame before Play, rather than an empty rectangle.
    movie->jumpToFrame(0);
    movie_ = std::move(movie);
    content_ = Content::Picture;
    if (view_) view_->setMovie(movie_.get());
    if (autoStart_) movie_->start();
    return true;
}

bool MediaPlayer::soundLoaded() const {
    return content_ == Content::Sound && audio_.stage() == AudioSource::Stage::Opened &&
           audio_.engineState().phase == LoadPhase::Loaded;
}

// Decides in three steps: the source's stage, then libmpv's load phase, then the intent. Example:
// loaded, intent Playing and eofReached set gives 0; playing while libmpv waits for its cache
// gives 3.
int MediaPlayer::soundState() const {
    switch (audio_.stage()) {
    case AudioSource::Stage::Closed:
    case AudioSource::Stage::Failed: return mpClosed;
    case AudioSource::Stage::Resolving: return mpWaiting;
    case AudioSource::Stage::Opened: break;
    }
    const EngineState& engine = audio_.engineState();
    switch (engine.phase) {
    case LoadPhase::Empty:
    case LoadPhase::Failed: return mpClosed;
    case LoadPhase::Opening: return mpWaiting;
    case LoadPhase::Ended: return mpStopped;
    case LoadPhase::Loaded: break;
    }
    switch (intent_) {
    case Intent::Stopped: return mpStopped;
    case Intent::Paused: return mpPaused;
    case Intent::Playing: break;
    }
    if (engine.eofReached) return mpStopped;
    return engine.pausedForCache ? mpWaiting : mpPlaying;
}

int MediaPlayer::PlayState() const {
    switch (content_) {
    case Content::None: return mpClosed;
    case Content::Picture:
        switch (movie_->state()) {
        case QMovie::Running: return mpPlaying;
        case QMovie::Paused: return mpPaused;
        case QMovie::NotRunning: return mpStopped;
        }
        return mpStopped;
    case Content::Sound: return soundState();
    }
    return mpClosed;
}

void MediaPlayer::Play() {
    if (content_ == Content::Picture) {
        if (movie_->state() == QMovie::NotRunning)
            movie_->start();
        else if (movie_->state() == QMovie::Paused)
            movie_->setPaused(false);
        return;
    }
    if (content_ != Content::Sound || PlayState() == mpClosed) return;
    const EngineState& engine = audio_.engineState();
    // A file whose phase is Ended is loaded again unpaused, so it starts from the beginning;
    // otherwise playOn resumes it.
    if (audio_.stage() == AudioSource::Stage::Opened && engine.phase == LoadPhase::Ended) {
        intent_ = Intent::Playing;
        audio_.open(soundAddress_, false);
        return;
    }
    intent_ = Intent::Playing;
    audio_.playOn();
}

void MediaPlayer::Pause() {
    if (content_ == Content::Picture) {
        if (movie_->state() == QMovie::Running) movie_->setPaused(true);
        return;
    }
    // Pause acts only on a sound that is playing or about to; paused or stopped, it is left as it
    // is.
    if (content_ != Content::Sound || intent_ != Intent::Playing || PlayState() == mpClosed) return;
    intent_ = Intent::Paused;
    audio_.setPaused(true);
}

void MediaPlayer::Stop() {
    if (content_ == Content::Picture) {
        movie_->stop();
        movie_->jumpToFrame(0);
        if (view_) view_->update();
        return;
    }
    if (content_ != Content::Sound) return;
    intent_ = Intent::Stopped;
    // The pause alone holds a file that is still loading; the seek back to 0 needs a loaded one.
    audio_.setPaused(true);
    if (soundLoaded()) audio_.seek(0.0);
}

double MediaPlayer::CurrentPosition() const {
    if (!soundLoaded()) return 0.0;
    const EngineState& engine = audio_.engineState();
    // At its end the file stands at its end, whatever sound the output still holds.
    if (engine.eofReached && engine.duration > 0) return engine.duration;
    return engine.duration > 0 ? std::min(engine.position, engine.duration) : engine.position;
}

void MediaPlayer::setCurrentPosition(double seconds) {
    if (!soundLoaded() || !std::isfinite(seconds)) return;
    // A file that played to its end has stopped there: a seek moves it, Play starts it again.
    if (audio_.engineState().eofReached && intent_ == Intent::Playing) intent_ = Intent::Stopped;
    const double duration = audio_.engineState().duration;
    // With no known duration the upper bound is the request itself, so only a negative time is
    // clamped. Example: 500 on a 180 s file seeks to 180; on a stream reading 0 it stays 500.
    audio_.seek(std::clamp(seconds, 0.0, duration > 0 ? duration : seconds));
}

double MediaPlayer::Duration() const { return soundLoaded() ? audio_.engineState().duration : 0.0; }

void MediaPlayer::setVolume(int hundredthsOfDecibel) {
    // Example: 500 is stored as 0 and -20000 as -10000, so Volume reads the clamped value.
    volume_ = std::clamp(hundredthsOfDecibel, -10000, 0);
    audio_.setVolume(mpvVolumeForHundredthsOfDecibel(volume_));
}

bool MediaPlayer::Mute() const { return audio_.mute(); }

void MediaPlayer::setMute(bool mute) { audio_.setMute(mute); }

void MediaPlayer::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // Applies the setting at once to the picture already shown.
    if (view_) pictureResized(view_->pictureSize());
}

void MediaPlayer::pictureResized(const QSize& pixels) {
    // An empty size, with no picture shown, never resizes the rectangle.
    if (autoSize_ && !pixels.isEmpty()) fitToPicture(pixels);
}

void MediaPlayer::fitToPicture(const QSize& pixels) {
    if (view_) view_->resize(pixels);
}

void MediaPlayer::setBackColor(rt::OleColor color) {
    backColor_ = color;
    // The colour is stored as well, so a view created later starts with it.
    if (view_) view_->setBackColor(rt::toQColor(color));
}

}  // namespace media
