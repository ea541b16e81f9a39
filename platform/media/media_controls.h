#pragma once
// The two media players as controls of a window, as the window descriptions hold them: placed
// in the container's unit, shown or hidden, with the player's members on the control itself.
//
//   media::WindowsMediaPlayerControl player{this, {.left = 6960, .top = 9240, .width = 4215, .height = 855}};
//   media::MediaPlayerControl pstate{this, {.left = 4200, .top = 1560, .width = 3585, .height = 1125}};
//   ...
//   player.setURL(row.StreamUrl);
//   pstate.setFileName(rt::appPath() + "/img/play.gif");
//   pstate.Play();
#include "forms/hosted_control.h"
#include "media/media_player.h"
#include "media/windows_media_player.h"

namespace media {

class WindowsMediaPlayerControl : public forms::HostedControl, public WindowsMediaPlayer {
public:
    WindowsMediaPlayerControl(forms::Container* container, const forms::Rect& place);
};

class MediaPlayerControl : public forms::HostedControl, public MediaPlayer {
public:
    MediaPlayerControl(forms::Container* container, const forms::Rect& place);

    // The control has one back colour: the player's, which its rectangle shows.
    rt::OleColor BackColor() const { return MediaPlayer::BackColor(); }
    void setBackColor(rt::OleColor color);

protected:
    // AutoSize moves the control's own size in its window, so the window reads it back.
    void fitToPicture(const QSize& pixels) override;
};

}  // namespace media
