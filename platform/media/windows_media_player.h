#pragma once
// The Windows Media Player control of the station windows, over libmpv: writing URL opens the
// address and, with auto-start on, plays it, replacing whatever played; playState, the position
// text, stop, volume and mute are what the windows poll and set. Nothing here ever waits for the
// network: every reading comes from the state cached from libmpv's events.
//
// playState, with the control's published codes:
//   0  undefined      nothing opened yet, or URL set to the empty text
//   9  transitioning  URL written: reading its playlist, or libmpv has not taken it up yet
//   7  waiting        connecting to the server and reading the stream's headers
//   6  buffering      loaded, waiting for data before the sound starts, or stalled
//   3  playing        sound is coming
//   10 ready          opened with auto-start off
//   8  media ended    the stream or file came to its end (the server closed it)
//   1  stopped        controls.stop, or the address could not be opened or played
#include "media/audio_source.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace media {

enum WmpPlayState {
    wmppsUndefined = 0,
    wmppsStopped = 1,
    wmppsPaused = 2,
    wmppsPlaying = 3,
    wmppsScanForward = 4,
    wmppsScanReverse = 5,
    wmppsBuffering = 6,
    wmppsWaiting = 7,
    wmppsMediaEnded = 8,
    wmppsTransitioning = 9,
    wmppsReady = 10,
    wmppsReconnecting = 11,
};

// "mm:ss" under an hour, "hh:mm:ss" from an hour on; whole seconds, cut, not rounded.
QString positionString(double seconds);

class WindowsMediaPlayer;

class WmpControls {
public:
    void stop();
    QString currentPositionString() const;

private:
    friend class WindowsMediaPlayer;
    explicit WmpControls(WindowsMediaPlayer& player) : player_(player) {}
    WindowsMediaPlayer& player_;
};

class WmpSettings {
public:
    int volume() const { return volume_; }
    void setVolume(int volume);  // 0 to 100, clamped
    bool mute() const;           // as the player is, whoever muted it
    void setMute(bool mute);
    bool autoStart() const { return autoStart_; }
    void setAutoStart(bool autoStart) { autoStart_ = autoStart; }
    double rate() const { return rate_; }
    void setRate(double rate);  // playback speed, 1 normal
    // Kept as the window descriptions store them; the player shows no error dialogs, plays
    // every address once and keeps the sound centred.
    bool enableErrorDialogs() const { return enableErrorDialogs_; }
    void setEnableErrorDialogs(bool enable) { enableErrorDialogs_ = enable; }
    int playCount() const { return playCount_; }
    void setPlayCount(int count) { playCount_ = count; }
    int balance() const { return balance_; }
    void setBalance(int balance) { balance_ = balance; }

private:
    friend class WindowsMediaPlayer;
    explicit WmpSettings(AudioSource& audio);
    AudioSource& audio_;
    int volume_ = 50;
    bool autoStart_ = true;
    double rate_ = 1.0;
    bool enableErrorDialogs_ = false;
    int playCount_ = 1;
    int balance_ = 0;
};

class WindowsMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit WindowsMediaPlayer(QObject* parent = nullptr);
    ~WindowsMediaPlayer() override;

    QString URL() const { return url_; }
    void setURL(const QString& url);
    int playState() const;

    WmpControls& controls() { return controls_; }
    const WmpControls& controls() const { return controls_; }
    WmpSettings& settings() { return settings_; }
    const WmpSettings& settings() const { return settings_; }

    // Stored only: the control's own user interface is never shown.
    QString uiMode() const { return uiMode_; }
    void setUiMode(const QString& mode) { uiMode_ = mode; }

    // The rectangle the control takes on its window (it draws nothing but black).
    QWidget* view();

private:
    friend class WmpControls;
    void stop();
    QString currentPositionString() const;

    AudioSource audio_;
    WmpControls controls_;
    WmpSettings settings_;
    QString url_;
    QString uiMode_ = QStringLiteral("full");
    bool opened_ = false;   // an address has been handed over since the last empty URL
    bool stopped_ = false;  // stop was called since
    bool playing_ = true;   // auto-start was on when the address was handed over
    QPointer<QWidget> view_;
};

}  // namespace media
