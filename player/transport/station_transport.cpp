#include "transport/station_transport.h"

#include "forms/dispatch.h"
#include "forms/msgbox.h"
#include "station_window.h"

namespace {

// The widest a window counts as narrow (the narrowing run stops at or below it).
constexpr double NarrowWidth = 12885;

}  // namespace

void StationTransport::next_Click() {
    forms::MsgBox("Please click Requried Channels", 0);
    // The widening starts once the box is closed.
    if (window_.Width() <= NarrowWidth) forms::raiseHandler(&window_, window_.Label1.Click);
}

void StationTransport::stop_Click() {
    window_.player.controls().stop();
    window_.pstate.Stop();
    window_.marquee.park();
}
