#pragma once
// The MP3 window: the offline player. It is the player-window template with its own switches,
// plus a list of the MP3 files of one folder with four buttons that choose what the list shows,
// the older media player `player` that plays the songs, the seek bar `Slider1` with the time
// labels, and its own transport clicks.
//
// The window learns everything about playback by reading `player`'s PlayState when a handler
// runs: 0 stopped, 1 paused, 2 playing, 3 waiting, 6 closed (no file).
#include "comctl/file_listbox.h"
#include "media/media_controls.h"
#include "player_window.h"

#include <QString>

class Mp3 : public PlayerWindow {
public:
    comctl::FileListBox file{this, {12840, 0, 3015, 7695}};
    media::MediaPlayerControl player{&Frame3, {5520, 240, 975, 375}};
    forms::Label dur1{&Frame3, {6600, 240, 975, 255}};
    forms::Label dur2{this, {7395, 2880, 600, 255}};
    forms::Label dur3{this, {7995, 2880, 855, 255}};

    Mp3();

    // The player hooks of the template: what the shared components tell the window's player.
    void setPlayerVolumeSetting(int32_t value) override;
    bool playerMute() override;
    void setPlayerMute(bool mute) override;
    void stopPlayer() override;
    forms::Control& listControl() override { return file; }

    // The hidden `clk` button's Click: shows the selected song (tag panel, title, caption).
    void clk_Click();

protected:
    void play_Click() override;
    void pausel_Click() override;
    void stop_Click() override;
    void next_Click() override;
    void previous_Click() override;

private:
    void setLooks();
    void bindHandlers();

    // The file list and its buttons (Mp3_list.cpp).
    void file_Click();
    void files_Click();
    void flder_Click();
    void Command3_Click();
    void Command4_Click();
    void fName_Change();

    // The seek bar and the position timer (Mp3_seekbar.cpp).
    void Slider1_Change();
    void Slider1_SliderScroll();
    void Timer1_Timer();

    // The folder the list showed before the CD toggle moved it to the CD drive.
    QString FolderBeforeCd;
};
