#pragma once
// The mixer devices behind openMixerDevice (inside the library only).
#include "system/mixer/mixer_device.h"

#include <memory>

namespace sys {

// The ALSA simple mixer of the `default` device; nullptr when it cannot be opened.
std::unique_ptr<MixerDevice> openAlsaMixer();

}  // namespace sys
