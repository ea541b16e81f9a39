#include "system/mixer/mixer_backends.h"
#include "system/mixer/mixer_device.h"

namespace sys {

std::unique_ptr<MixerDevice> openMixerDevice(uint32_t id) {
    if (id != 0) return nullptr;   // the machine has one mixer at most: the ALSA default device
    bool testDevice = false;
    auto memory = openInstalledMemoryMixer(testDevice);
    if (testDevice) return memory;
    return openAlsaMixer();
}

}  // namespace sys
