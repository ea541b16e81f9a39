/*
 * Hooks icntimer to icntimer_Timer. A hidden tick steps IconPos and records, as owed, the frame
 * that tick would have drawn; a shown tick clears the debt, draws and sets the icon. drawOwedFrame
 * pays the debt once.
 */
#include "icon_animation/icon_animation.h"

#include "icon_animation/icon_frame.h"
#include "player_window.h"

IconAnimation::IconAnimation(PlayerWindow& window) : window_(window) {
    window.icntimer.Timer = [this] { icntimer_Timer(); };
}

void IconAnimation::icntimer_Timer() {
    if (!window_.Visible()) {
        // Recorded before stepping, because DrawIconFrame draws the current position and then
        // steps.
        owed_ = Frame{window_.IconPos, window_.IconRising};
        StepIconPos(window_.Picture1, window_.IconPos, window_.IconRising);
        return;
    }
    owed_.reset();
    DrawIconFrame(window_.Picture1, window_.IconPos, window_.IconRising);
    window_.setIcon(iconOfFrame(window_.ImageList1, window_.Picture1));
}

void IconAnimation::drawOwedFrame() const {
    if (!owed_) return;
    Frame frame = *owed_;
    // Cleared before drawing so the frame is drawn once; the copy is what gets stepped, not
    // IconPos.
    owed_.reset();
    // Drawn as that tick would have drawn it; the walk itself has already moved on.
    DrawIconFrame(window_.Picture1, frame.position, frame.rising);
    window_.setIcon(iconOfFrame(window_.ImageList1, window_.Picture1));
}
