#pragma once
// The mixer devices behind openMixerDevice (inside the library only).
#include "system/mixer/mixer_device.h"

#include <memory>

namespace sys {

// The ALSA simple mixer of the `default` device; nullptr when it cannot be opened.
std::unique_ptr<MixerDevice> openAlsaMixer();

// The in-memory device while a test has installed one: `installed` tells whether one is, and
// the result is nullptr when that device is set absent.
std::unique_ptr<MixerDevice> openInstalledMemoryMixer(bool& installed);

}  // namespace sys
