#pragma once
// libmpv is opened by the program itself rather than bound by the loader before main(): with the
// two hundred libraries it brings it takes four times as long to load as Qt does, and a window
// waiting behind it would be late on the screen. The program starts opening it on a thread of its
// own once its first window is up (preloadMpv); the first player that needs it waits for the rest.
#include "media/preload.h"

#include <mpv/client.h>

namespace media {

// The libmpv functions the players use, each named as in libmpv without its "mpv_" prefix.
struct MpvLibrary {
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_set_option) set_option;
    decltype(&::mpv_set_option_string) set_option_string;
    decltype(&::mpv_observe_property) observe_property;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&::mpv_wait_event) wait_event;
    decltype(&::mpv_command_async) command_async;
    decltype(&::mpv_get_property_async) get_property_async;
    decltype(&::mpv_set_property_async) set_property_async;
    decltype(&::mpv_terminate_destroy) terminate_destroy;
};

// libmpv's functions, once it is open (opening it now, or waiting for the preload to finish);
// null when it cannot be opened, and players then fail every load as they do when libmpv refuses
// to start.
const MpvLibrary* loadMpv();

// For code that holds a player libmpv made: the library is open.
inline const MpvLibrary& mpvCalls() { return *loadMpv(); }

}  // namespace media
