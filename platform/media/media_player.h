#pragma once
// The older MediaPlayer control: it plays the MP3 window's songs and, on every player window,
// runs the activity animation in its rectangle.
//
// PlayState: 0 stopped, 1 paused, 2 playing, 3 waiting, 6 closed.
// - FileName "" (or never set): 6. A missing file, a folder, an unreadable file, a broken address
//   or one of a scheme no player opens: 6 as well, and so is a file libmpv cannot decode
//   (empty, garbage): the control holds nothing it can play. FileName still reads back the name.
// - A local sound file is opened before the FileName write returns: the write lets libmpv load
//   it (about 20 ms, longer on a busy machine, bounded at 10 s only against a hung disk, which
//   then shows 3 until it is loaded), so PlayState and Duration are right at once. A network
//   address or a playlist never waits: 3 until it is loaded.
// - With auto-start on the file plays at once (2), with auto-start off it stays stopped (0).
//   Play makes it 2 at once; Pause 1; Stop 0 with the position back at 0.
// - At the end of a file: 0, the position at the end; Play starts it again from the beginning.
//   A seek there leaves it stopped at the new place; Play goes on from there. A seek that reaches
//   the end (to it, or, while not playing, into the last moments that libmpv hands its output
//   at once) is the end as well: Play starts the file again.
// - An animated picture (GIF) is shown in the view: Play runs it (2), Pause holds it (1), Stop
//   stops it on its first frame (0). Its Duration and CurrentPosition read 0.
#include "media/audio_source.h"
#include "runtime/colors.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class QMovie;

namespace media {

class AnimationView;

enum MPPlayStateConstants {
    mpStopped = 0,
    mpPaused = 1,
    mpPlaying = 2,
    mpWaiting = 3,
    mpScanForward = 4,
    mpScanReverse = 5,
    mpClosed = 6,
};

// The control's volume, hundredths of a decibel from -10000 (silence) to 0 (full), as libmpv's
// volume in percent (libmpv's scale is cubic).
double mpvVolumeForHundredthsOfDecibel(int volume);

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    QString FileName() const { return fileName_; }
    void setFileName(const QString& name);

    void Play();
    void Pause();
    void Stop();

    int PlayState() const;
    double CurrentPosition() const;           // seconds
    void setCurrentPosition(double seconds);  // seeks, within the file
    double Duration() const;                  // seconds; 0 without a sound file

    int Volume() const { return volume_; }
    void setVolume(int hundredthsOfDecibel);  // clamped to -10000..0
    bool Mute() const;
    void setMute(bool mute);
    bool AutoStart() const { return autoStart_; }
    void setAutoStart(bool autoStart) { autoStart_ = autoStart; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    rt::OleColor BackColor() const { return backColor_; }
    void setBackColor(rt::OleColor color);
    // Kept as the window descriptions store them: the control draws no transport controls of
    // its own and plays a file once.
    bool ShowControls() const { return showControls_; }
    void setShowControls(bool show) { showControls_ = show; }
    int PlayCount() const { return playCount_; }
    void setPlayCount(int count) { playCount_ = count; }

    // The control's rectangle on its window: the back colour and the animated picture.
    AnimationView* view();

protected:
    // AutoSize: the rectangle takes the picture's size, in pixels. A control placed on a window
    // changes its place there instead.
    virtual void fitToPicture(const QSize& pixels);

private:
    enum class Content { None, Picture, Sound };
    enum class Intent { Stopped, Paused, Playing };

    void closeContent();
    bool openPicture(const QString& path);
    int soundState() const;
    bool soundLoaded() const;
    void pictureResized(const QSize& pixels);

    AudioSource audio_;
    MediaAddress soundAddress_;
    Content content_ = Content::None;
    Intent intent_ = Intent::Stopped;
    std::unique_ptr<QMovie> movie_;  // the animated picture, while one is shown
    QPointer<AnimationView> view_;

    QString fileName_;
    int volume_ = 0;
    bool autoStart_ = true;
    bool autoSize_ = true;
    bool showControls_ = true;
    rt::OleColor backColor_ = 0;
    int playCount_ = 1;
};

}  // namespace media
