#pragma once
// How every libmpv player of the program is set up: sound only, no configuration files, no
// scripts, no window, a bounded network wait, and the audio outputs to try.
#include <QByteArray>
#include <QList>
#include <QPair>

struct mpv_handle;

namespace media {

using MpvOption = QPair<QByteArray, QByteArray>;

// The audio outputs libmpv tries, in order: the desktop's sound server first, silence last so
// that a machine without a sound device still "plays". The environment variable
// TUNEWELL_AUDIO_OUTPUT replaces the list (headless runs set "null").
QByteArray audioOutput();

// While not empty, `outputs` replaces the list (and the environment's) for the players created
// from now on; empty restores them. Tests play into "null" this way (media/media_testing.h).
void overrideAudioOutput(const QByteArray& outputs);

// The whole option set for a new player, in the order it is applied.
QList<MpvOption> playerOptions();

// Applies playerOptions() to a handle that is not initialised yet.
void applyPlayerOptions(mpv_handle* handle);

}  // namespace media
