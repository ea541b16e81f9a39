#pragma once
// Mixer levels run 0..65535 in the published records; a device element has a range of its own
// (PulseAudio's Master 0..65536, a sound card's 0..31 ...). Both directions round half to even,
// so a level written and read back is the same wherever the element has at least as many steps.
#include <cstdint>

namespace sys {

constexpr uint32_t MixerLevelMax = 65535;

// A level (values above 65535 count as 65535) as a raw value of the range min..max.
long levelToRaw(uint32_t level, long min, long max);

// A raw value (clamped to min..max) as a level 0..65535; 0 for an empty range.
uint32_t rawToLevel(long raw, long min, long max);

}  // namespace sys
