#pragma once
// Test-only (tw_media_testing): how the tests set up the players. The program never links it.
#include <QByteArray>

#include <chrono>

namespace media::testing {

// The audio outputs of the players created from now on ("null": no sound device needed);
// empty restores the program's own list.
void setAudioOutput(const QByteArray& outputs);

// The time an address has from its write to its first sound, shortened to see an address given
// up without waiting the real time; 0 restores it.
void setFirstSoundDeadline(std::chrono::milliseconds deadline);

}  // namespace media::testing
