#pragma once
// Test-only (tw_system_testing): an in-memory mixer device in place of the sound card.
//
// While a MemoryMixer lives, mixerOpen(0) opens it instead of the machine's mixer; handles
// opened meanwhile keep using it. It holds one destination, the speakers (stereo volume, mono
// bass and treble, mute), and the sources wave out, compact disc, line, microphone (mono), the
// undefined first source type, telephone (mono), synthesizer, digital and PC speaker (mono),
// each with a volume and a mute control. Levels start at 32768, mutes at 0 (not muted).
// The program never links it.
#include "system/mixer/mixer_device.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sys::testing {

struct MemoryMixerState;

class MemoryMixer {
public:
    MemoryMixer();
    ~MemoryMixer();
    MemoryMixer(const MemoryMixer&) = delete;
    MemoryMixer& operator=(const MemoryMixer&) = delete;

    // false: mixerOpen fails as on a machine without a sound card.
    void setPresent(bool present);
    // The device loses a line or one control of a line (lookups for it fail from then on).
    void removeLine(uint32_t componentType);
    void removeControl(uint32_t componentType, MixerControlKind kind);
    // Reads and writes of this control fail (the mixer rejects them).
    void setRejecting(uint32_t componentType, MixerControlKind kind, bool rejecting);

    // The control's channel values (left, right for stereo); empty when it is not there.
    std::vector<uint32_t> values(uint32_t componentType, MixerControlKind kind) const;
    // Sets the channels: one value for all, or one per channel.
    void setValues(uint32_t componentType, MixerControlKind kind, const std::vector<uint32_t>& values);
    // How many writes the device accepted so far.
    int writeCount() const;

private:
    std::shared_ptr<MemoryMixerState> state_;
};

}  // namespace sys::testing
