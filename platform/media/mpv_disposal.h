#pragma once
// Shutting a libmpv player down can take a while (it drains its audio output, closes its
// network connections), so it happens on a thread of its own, never on the GUI thread.

struct mpv_handle;

namespace media {

// Terminates and frees `handle` in the background. The process waits for such shutdowns, a few
// seconds at most, when it exits.
void terminateInBackground(mpv_handle* handle);

}  // namespace media
