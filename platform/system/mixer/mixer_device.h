#pragma once
// What the mixer calls need of a sound card's mixer: its lines (by component type) with their
// controls, and per-channel values in the published range (0..65535 for levels, 0 or 1 for
// mute). The ALSA simple mixer and the in-memory test device stand behind this.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sys {

enum class MixerControlKind { Volume, Bass, Treble, Mute };

struct MixerControlInfo {
    MixerControlKind kind;
    int channels;  // 1 or 2 (left, right)
};

struct MixerLineInfo {
    // 0 for the destination line, 1.. for sources; stable while the device is open, so line
    // and control ids made from it stay valid.
    uint32_t slot;
    uint32_t componentType;
    std::string name;
    int channels;
    std::vector<MixerControlInfo> controls;
};

class MixerDevice {
public:
    virtual ~MixerDevice() = default;
    virtual std::string productName() const = 0;
    virtual std::vector<MixerLineInfo> lines() = 0;
    // Reads every channel of a control into `values` (sized to the control's channel count).
    virtual bool read(uint32_t slot, MixerControlKind kind, std::vector<uint32_t>& values) = 0;
    // Writes one value to all channels (a single entry) or one value per channel.
    virtual bool write(uint32_t slot, MixerControlKind kind, const std::vector<uint32_t>& values) = 0;
};

// Opens mixer device `id` of the machine: the ALSA `default` device for 0, nothing otherwise.
// nullptr when there is no such device.
std::unique_ptr<MixerDevice> openMixerDevice(uint32_t id);

// While set, device 0 comes from `source` instead of ALSA (nullptr from it: no device). The
// in-memory device of the tests stands in this way (system/mixer/mixer_testing.h); an empty
// source restores the sound card.
using MixerDeviceSource = std::function<std::unique_ptr<MixerDevice>()>;
void setMixerDeviceSource(MixerDeviceSource source);

}  // namespace sys
