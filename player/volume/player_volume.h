#pragma once
// PlayerVolume: the volume of the window's own player (not the sound card's mixer). Every change
// of the skinned slider `Volumesl` sets the player's volume, writes the value into `vl`, colours
// it by the value's band and shows the level icon of the band; 0 mutes the player. `mutel`
// toggles the player's mute. Writing the caption of `vl` raises its Change, so the label's
// handler runs inside the slider's, between writing the caption and colouring it.
class PlayerWindow;

class PlayerVolume {
public:
    // The level icons `Image3(k)`.
    enum Icon { MutedIcon = 0, LowIcon = 1, HighIcon = 2, ZeroIcon = 3 };

    explicit PlayerVolume(PlayerWindow& window);

    void Volumesl_Change();
    void vl_Change();
    void mutel_Click();

private:
    int sliderValue() const;
    void showOnly(int icon);
    void hideAll();
    void setPlayerVolume(int value);

    PlayerWindow& w;
};
