/*
 * Passes the tests' settings straight on to the media code's override functions; nothing is kept
 * here.
 */
#include "media/media_testing.h"

#include "media/audio_source.h"
#include "media/mpv_options.h"

namespace media::testing {

void setAudioOutput(const QByteArray& outputs) { overrideAudioOutput(outputs); }

void setFirstSoundDeadline(std::chrono::milliseconds deadline) { overrideFirstSoundDeadline(deadline); }

}  // namespace media::testing
