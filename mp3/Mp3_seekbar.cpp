// The MP3 window's seek bar and position timer.
#include "Mp3.h"
#include "mp3_times.h"
#include "runtime/numbers.h"

// The activity picture follows the song; this runs on every tick of the position timer.
void Mp3::Slider1_Change() {
    const int state = player.PlayState();
    if (state == media::mpPlaying)
        pstate.Play();
    else if (state == media::mpPaused)
        pstate.Pause();
}

// Every mouse step on the bar seeks.
void Mp3::Slider1_SliderScroll() { player.setCurrentPosition(Slider1.Value()); }

// The bar follows the position (the value first, so the first tick of a new song is clamped to
// the previous song's length); the time labels keep their texts while there is no song.
void Mp3::Timer1_Timer() {
    Slider1.setValue(static_cast<float>(player.CurrentPosition()));
    Slider1.setMaxValue(static_cast<float>(player.Duration()));
    dur1.setCaption(rt::CStr(player.Duration()));
    if (player.Duration() <= 0) return;
    const int32_t p = mp3times::wholeSeconds(player.CurrentPosition());
    if (p >= 0) dur2.setCaption(mp3times::minutesAndSeconds(p));
    const int32_t t = mp3times::wholeSeconds(player.Duration());
    if (t >= 0) dur3.setCaption("/" + mp3times::minutesAndSeconds(t));
}
