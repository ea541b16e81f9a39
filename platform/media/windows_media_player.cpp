/*
 * Implements the player control that the windows poll. WindowsMediaPlayer owns an AudioSource and
 * lends it to WmpSettings, while WmpControls forwards to the player's private stop and position
 * text. setURL classifies the address and either opens or closes the source. playState and
 * currentPositionString read only the source's stage and its cached engine state, after first
 * checking the stopped_, opened_ and playing_ flags that setURL and stop set.
 */
#include "media/windows_media_player.h"

#include <algorithm>
#include <cmath>

namespace media {

QString positionString(double seconds) {
    // Negative, NaN and infinite seconds show as 00:00, and the cast drops the fraction, so 59.9
    // gives 00:59.
    const long long whole = seconds > 0 && std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
    const auto twoDigits = [](long long n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // With 3725 seconds, minutes are 3725/60%60 = 2 and seconds 5, and hours 1 are added below,
    // giving 01:02:05.
    const QString minutesAndSeconds = twoDigits(whole / 60 % 60) + u':' + twoDigits(whole % 60);
    if (whole < 3600) return minutesAndSeconds;
    return twoDigits(whole / 3600) + u':' + minutesAndSeconds;
}

void WmpControls::stop() { player_.stop(); }

QString WmpControls::currentPositionString() const { return player_.currentPositionString(); }

WmpSettings::WmpSettings(AudioSource& audio) : audio_(audio) {
    // Sends the default volume of 50 and an unmuted state to the source at construction.
    audio_.setVolume(volume_);
    audio_.setMute(false);
}

void WmpSettings::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    audio_.setVolume(volume_);
}

bool WmpSettings::mute() const { return audio_.mute(); }

void WmpSettings::setMute(bool mute) { audio_.setMute(mute); }

void WmpSettings::setRate(double rate) {
    // libmpv's speed range.
    rate_ = std::isfinite(rate) ? std::clamp(rate, 0.01, 100.0) : 1.0;
    // The clamped value is both kept and sent, so 250 becomes 100 and NaN becomes 1.0.
    audio_.setSpeed(rate_);
}

// audio_ is declared before controls_ and settings_, so settings_ receives a source that is
// already constructed.
WindowsMediaPlayer::WindowsMediaPlayer(QObject* parent)
    : QObject(parent), audio_(/*keepOpen=*/false), controls_(*this), settings_(audio_) {}

// view_ is a QPointer, so a view destroyed elsewhere reads null here and the delete does nothing.
WindowsMediaPlayer::~WindowsMediaPlayer() { delete view_; }

void WindowsMediaPlayer::setURL(const QString& url) {
    const MediaAddress address = classifyAddress(url);
    url_ = address.text;
    stopped_ = false;
    // Auto-start is read when the address is set, so changing it later leaves the current address
    // as it is.
    playing_ = settings_.autoStart();
    // Only an empty address (kind None) leaves opened_ false, which makes playState report
    // undefined. A broken address counts as opened, and with the source closed it reports stopped.
    opened_ = address.kind != MediaAddress::Kind::None;
    if (address.opensSomething()) {
        audio_.open(address, !playing_);
    } else {
        // Empty: close. Broken: close too, and playState reports the failure.
        audio_.close();
    }
}

void WindowsMediaPlayer::stop() {
    audio_.close();
    stopped_ = true;
}

int WindowsMediaPlayer::playState() const {
    // Checks in order: stop wins over everything, then no address, then the source's stage, then
    // libmpv's load phase.
    if (stopped_) return wmppsStopped;
    if (!opened_) return wmppsUndefined;
    switch (audio_.stage()) {
    case AudioSource::Stage::Closed:
    case AudioSource::Stage::Failed: return wmppsStopped;
    case AudioSource::Stage::Resolving: return wmppsTransitioning;
    case AudioSource::Stage::Opened: break;
    }
    const EngineState& engine = audio_.engineState();
    switch (engine.phase) {
    case LoadPhase::Opening: return engine.started ? wmppsWaiting : wmppsTransitioning;
    case LoadPhase::Loaded:
        if (!playing_) return wmppsReady;
        // Loaded with auto-start on shows buffering until playback has started, and again while
        // paused for the cache; otherwise it shows playing.
        return engine.pausedForCache || !engine.playbackStarted ? wmppsBuffering : wmppsPlaying;
    case LoadPhase::Ended: return wmppsMediaEnded;
    case LoadPhase::Empty:
    case LoadPhase::Failed: break;
    }
    // The Empty and Failed phases fall through to stopped.
    return wmppsStopped;
}

QString WindowsMediaPlayer::currentPositionString() const {
    // Gives empty text unless an opened source is in the Loaded phase, so a stopped or
    // still-connecting player shows no time.
    if (stopped_ || audio_.stage() != AudioSource::Stage::Opened) return QString();
    const EngineState& engine = audio_.engineState();
    if (engine.phase != LoadPhase::Loaded) return QString();
    return positionString(engine.position);
}

QWidget* WindowsMediaPlayer::view() {
    if (!view_) {
        // Created without a parent on the first call; the destructor deletes it.
        view_ = new QWidget;
        view_->setAutoFillBackground(true);
        QPalette palette = view_->palette();
        palette.setColor(QPalette::Window, Qt::black);
        view_->setPalette(palette);
    }
    return view_;
}

}  // namespace media
