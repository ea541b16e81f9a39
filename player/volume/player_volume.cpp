/*
 * Keeps the player's volume, the percent label vl and the Image3 speaker icons in step with the
 * slider Volumesl. A slider Change sends the value to the player, and writing the text into vl
 * runs vl_Change, which sets the icon and mute for the value's band. Control then returns to
 * Volumesl_Change, whose colour bands run last and can set a different icon than vl_Change chose.
 * mutel toggles mute on its own and shows or hides only the muted icon.
 */
#include "player_volume.h"

#include "player_window.h"
#include "sylvane_slider.h"

namespace {

// Colours of the percent label by band.
constexpr rt::OleColor Red = 0x000000FF;
constexpr rt::OleColor DarkRed = 0x00000080;
constexpr rt::OleColor DarkRed2 = 0x00000082;
constexpr rt::OleColor ButtonText = 0x80000012;

}  // namespace

PlayerVolume::PlayerVolume(PlayerWindow& window) : w(window) {
    w.Volumesl.on("Change", [this] { Volumesl_Change(); });
    w.vl.Change = [this] { vl_Change(); };
    w.mutel.Click = [this] { mutel_Click(); };
}

int PlayerVolume::sliderValue() const { return w.Volumesl.get(sylvane_slider::Value).toInt32(); }

void PlayerVolume::showOnly(int icon) {
    // The picture whose Index equals icon shows and all the others hide; an icon with no matching
    // picture hides them all.
    for (auto& image : w.Image3) image.setVisible(image.Index() == icon);
}

void PlayerVolume::hideAll() {
    for (auto& image : w.Image3) image.setVisible(false);
}

void PlayerVolume::setPlayerVolume(int value) {
    // In hundredths of a decibel, 100 maps to 0, 60 to -1000 and 0 to -2500.
    if (w.switches.volumeSetting == VolumeSetting::HundredthsOfDecibel)
        w.setPlayerVolumeSetting(value * 25 - 2500);
    else
        w.setPlayerVolumeSetting(value);
}

void PlayerVolume::Volumesl_Change() {
    setPlayerVolume(sliderValue());
    w.VolText = QString::number(sliderValue());
    w.vl.setCaption(w.VolText);  // a new text runs vl_Change here
    const int v = w.VolText.toInt();
    // vl_Change has already run by this point, so an icon chosen here replaces the one it showed.
    if (v == 100) {
        w.vl.setForeColor(Red);
        hideAll();
    } else if (v >= 80 && v <= 99) {
        w.vl.setForeColor(w.Volumesl.get(sylvane_slider::ForeColor2).toColor());
    } else if (v >= 60 && v <= 79) {
        w.vl.setForeColor(DarkRed);
        showOnly(HighIcon);
    } else if (v >= 40 && v <= 59) {
        w.vl.setForeColor(DarkRed2);
    } else if (v >= 25 && v <= 39) {
        showOnly(LowIcon);
    } else if (v >= 20 && v <= 24) {
        w.vl.setForeColor(ButtonText);
    } else if (v == 0) {
        showOnly(ZeroIcon);
        // Zero mutes the player; unmuting for other values is left to vl_Change.
        w.setPlayerMute(true);
    }
}

void PlayerVolume::vl_Change() {
    w.VolText = QString::number(sliderValue());
    w.vl.setCaption(w.VolText);  // the same text: no further Change
    const int v = w.VolText.toInt();
    if (v == 100) {
        hideAll();
        w.setPlayerMute(false);
    } else if (v >= 60 && v <= 99) {
        showOnly(HighIcon);
        w.setPlayerMute(false);
    } else if (v >= 25 && v <= 59) {
        showOnly(LowIcon);
        w.setPlayerMute(false);
    } else if (v == 0) {
        showOnly(ZeroIcon);
        w.setPlayerMute(true);
    }
}

void PlayerVolume::mutel_Click() {
    if (!w.playerMute()) {
        w.setPlayerMute(true);
        showOnly(MutedIcon);
    } else {
        // Unmuting hides only the muted icon. The band icons stay hidden until the next volume
        // change shows them.
        w.setPlayerMute(false);
        w.Image3(MutedIcon).setVisible(false);
    }
}
