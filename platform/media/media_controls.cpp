/*
 * Builds the two players as hosted controls: each constructor hands the host the player's view as
 * its widget, and the MediaPlayer control keeps one back colour for both control and player,
 * starting from the player's.
 */
#include "media/media_controls.h"

#include "media/animation_view.h"

namespace media {

WindowsMediaPlayerControl::WindowsMediaPlayerControl(forms::Container* container, const forms::Rect& place)
    : HostedControl(container, place) {
    setWidget(view());
}

MediaPlayerControl::MediaPlayerControl(forms::Container* container, const forms::Rect& place)
    : HostedControl(container, place) {
    forms::Control::setBackColor(MediaPlayer::BackColor());
    setWidget(view());
}

void MediaPlayerControl::setBackColor(rt::OleColor color) {
    MediaPlayer::setBackColor(color);
    forms::Control::setBackColor(color);
}

// Keeps the control's left and top, and turns the picture's pixels into twips so that only its
// size changes on the window.
void MediaPlayerControl::fitToPicture(const QSize& pixels) {
    forms::Rect place = twipsRect();
    place.width = forms::twipsFromPixels(pixels.width());
    place.height = forms::twipsFromPixels(pixels.height());
    setPlaceTwips(place);
}

}  // namespace media
