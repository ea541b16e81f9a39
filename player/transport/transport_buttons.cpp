/*
 * Gathers, for each of the five transport hot spots, its label, its two pictures and the window's
 * flag for the hover picture, then binds the mouse handlers of each label. The flags belong to the
 * window and are held by reference, so the labels' handlers and Main's MouseMove share them. The
 * labels set a flag, and a move over Main clears every flag that is set.
 */
#include "transport/transport_buttons.h"

#include "player_window.h"

TransportButtons::TransportButtons(PlayerWindow& window)
    : window_(window),
      hotSpots_{{{window.previous, window.pre, window.prep, window.PreviousHover},
                 {window.play, window.ply, window.plyp, window.PlayHover},
                 {window.pausel, window.pause, window.pausep, window.PauseHover},
                 {window.stop, window.stp, window.stpp, window.StopHover},
                 {window.next, window.nxt, window.nxtp, window.NextHover}}} {
    // The handlers capture references into hotSpots_. The object cannot be copied, so those
    // references stay valid for as long as it lives.
    for (HotSpot& hotSpot : hotSpots_) bind(hotSpot);
    window.Main.MouseMove = [this](int, int, double, double) { Main_MouseMove(); };
}

void TransportButtons::bind(HotSpot& h) {
    // Only the first move over the hot spot shows the hover picture: later moves while a button
    // is held leave the pressed picture in place.
    h.spot.MouseMove = [&h](int, int, double, double) {
        if (h.hoverShowing) return;
        h.hover.setVisible(true);
        h.pressed.setVisible(false);
        h.hoverShowing = true;
    };
    // MouseDown leaves the flag set, so MouseMove returns early while the button is held and the
    // pressed picture stays.
    h.spot.MouseDown = [&h](int, int, double, double) {
        h.hover.setVisible(false);
        h.pressed.setVisible(true);
    };
    // On release the hover picture comes back. The flag is still set, so the next move over Main
    // clears it.
    h.spot.MouseUp = [&h](int, int, double, double) {
        h.hover.setVisible(true);
        h.pressed.setVisible(false);
    };
}

void TransportButtons::Main_MouseMove() {
    for (HotSpot& h : hotSpots_) {
        if (!h.hoverShowing) continue;
        h.hover.setVisible(false);
        h.pressed.setVisible(false);
        h.hoverShowing = false;
    }
    // Label6 is enabled once the window has shortened, so the tooltip then offers to show the
    // list.
    window_.Label2.setToolTipText(window_.Label6.Enabled() ? "Show Info List" : "Hide info list");
}
