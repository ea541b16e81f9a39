// The MP3 window's transport clicks.
#include "Mp3.h"
#include "runtime/program.h"

// Plays from a stop (and then takes no more clicks until a pause), resumes a pause, and asks for
// a song when there is none; in every case a narrow window opens its list.
void Mp3::play_Click() {
    switch (player.PlayState()) {
    case media::mpStopped:
        player.Play();
        play.setEnabled(false);
        break;
    case media::mpPaused: player.Play(); break;
    case media::mpWaiting:
    case media::mpClosed: forms::MsgBox("Please Choose a song to play"); break;
    default: break;
    }
    if (Width() < switches.fullWidth) forms::raiseHandler(this, Label1.Click);
}

void Mp3::pausel_Click() {
    if (player.PlayState() != media::mpPlaying) return;
    player.Pause();
    play.setEnabled(true);
}

// The player lets go of its file; the activity picture goes back to its first frame. The title,
// the times, the seek bar and the tag panel stay as they are.
void Mp3::stop_Click() {
    player.Stop();
    player.setFileName("");
    pstate.setFileName(rt::appPath() + "/img/play.gif");
}

// Selecting an entry by code is a click on it, which starts it.
void Mp3::next_Click() {
    if (file.ListIndex() >= file.ListCount() - 1) return;
    file.setListIndex(file.ListIndex() + 1);
    player.Play();
}

void Mp3::previous_Click() {
    if (file.ListIndex() == 0) return;
    if (player.PlayState() != media::mpPlaying) {
        forms::MsgBox("Please Add Songs in playlist");
        return;
    }
    if (file.ListIndex() == -1) return;
    file.setListIndex(file.ListIndex() - 1);
    player.Play();
}
