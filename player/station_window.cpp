/*
 * Builds a station window on the player template: it stacks the station controls, applies the
 * window's switches to their looks and visibility, and fills the tag panel with its station texts.
 * The player volume, mute and stop calls of the template are routed to the stream player's
 * settings and controls.
 */
#include "station_window.h"

StationWindow::StationWindow(const PlayerWindowSwitches& windowSwitches) : PlayerWindow(windowSwitches) {
    // Made after the template's controls, these take their stored places in the stacking order.
    file.ZOrder(0);
    player.stackAbove(pstate);
    ma.stackBelow(Label10);
    fm.stackBelow(ma);
    time.stackBelow(Label9);

    if (switches.stationFrameBackColor) file.setBackColor(*switches.stationFrameBackColor);
    stss.setVisible(false);
    cptn.setVisible(false);
    ma.setBackStyle(forms::BackTransparent);
    // ma takes Label12's pointer and icon, so the pointer over both hot spots looks the same.
    ma.setMousePointer(Label12.MousePointer());
    ma.setMouseIcon(Label12.MouseIcon());
    // Hiding and disabling ma together means a window without it gets neither the picture nor its
    // clicks.
    ma.setVisible(switches.hasMa);
    ma.setEnabled(switches.hasMa);
    fm.setBackStyle(forms::BackTransparent);
    if (switches.fm.handPointer) {
        fm.setMousePointer(Label12.MousePointer());
        fm.setMouseIcon(Label12.MouseIcon());
    }
    time.setBackStyle(forms::BackTransparent);
    time.setFont(forms::Font{.name = "Arial", .size = 8.25, .bold = true});
    tagPanel.storeStationTexts();
    // The lambda reads StationName each time it is called, so the station clicked last names the
    // window; before any click the name is empty.
    if (switches.marqueeSetsCaption) marquee.nameWindowWith([this] { return StationName; });
}

// PlayerVolume passes a value here that it has already converted to the window's volume setting.
void StationWindow::setPlayerVolumeSetting(int32_t value) { player.settings().setVolume(value); }
bool StationWindow::playerMute() { return player.settings().mute(); }
void StationWindow::setPlayerMute(bool mute) { player.settings().setMute(mute); }
void StationWindow::stopPlayer() { player.controls().stop(); }
