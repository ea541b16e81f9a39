#include "system/mixer/mixer_device.h"
#include "system/mixer/mixer_backends.h"

namespace sys {
namespace {

MixerDeviceSource& installedSource() {
    static MixerDeviceSource source;
    return source;
}

}  // namespace

std::unique_ptr<MixerDevice> openMixerDevice(uint32_t id) {
    if (id != 0) return nullptr;  // the machine has one mixer at most: the ALSA default device
    if (installedSource()) return installedSource()();
    return openAlsaMixer();
}

void setMixerDeviceSource(MixerDeviceSource source) { installedSource() = std::move(source); }

}  // namespace sys
