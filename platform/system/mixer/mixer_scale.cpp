#include "system/mixer/mixer_scale.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace sys {

long levelToRaw(uint32_t level, long min, long max) {
    if (max <= min) return min;
    // Product first, then one division: exact halves stay exact halves.
    const double scaled = double(std::min(level, MixerLevelMax)) * double(max - min) / MixerLevelMax;
    return min + long(rt::roundHalfEven(scaled));
}

uint32_t rawToLevel(long raw, long min, long max) {
    if (max <= min) return 0;
    const double scaled = double(std::clamp(raw, min, max) - min) * MixerLevelMax / double(max - min);
    return uint32_t(rt::roundHalfEven(scaled));
}

}  // namespace sys
