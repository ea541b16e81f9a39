#include "icon_animation/icon_animation.h"

#include "icon_animation/icon_frame.h"
#include "player_window.h"

IconAnimation::IconAnimation(PlayerWindow& window) : window_(window) {
    window.icntimer.Timer = [this] { icntimer_Timer(); };
}

void IconAnimation::icntimer_Timer() {
    DrawIconFrame(window_.Picture1, window_.IconPos, window_.IconRising);
    window_.setIcon(iconOfFrame(window_.ImageList1, window_.Picture1));
}
