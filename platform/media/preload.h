#pragma once

namespace media {

// Starts opening the players' library (libmpv) in the background, so that the first player
// finds it open; later calls do nothing. See media/mpv_library.h.
void preloadMpv();

}  // namespace media
