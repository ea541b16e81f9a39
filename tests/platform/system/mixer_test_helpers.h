/*
 * Builds mixer requests the way a calling program does. Block owns a zeroed global memory block
 * and its locked address, and frees it when it goes out of scope. findControl looks up a line by
 * component type, then asks for one control of the given type into a Block and copies it out.
 * detailsFor points a details record at a Block holding one 32-bit value per channel. setValues
 * and getValues use it to write or read a control's values.
 */
#pragma once
// Requests to the mixer calls as a caller builds them: records plus global memory blocks.
#include "system/mixer/global_memory.h"
#include "system/mixer/mixer.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace mixer_test {

// A global memory block that frees itself.
struct Block {
    // handle is declared before address, so it is allocated before GlobalLock uses it.
    explicit Block(uint32_t bytes)
        : handle(sys::GlobalAlloc(sys::GMEM_ZEROINIT, bytes)), address(sys::GlobalLock(handle)) {}
    ~Block() { sys::GlobalFree(handle); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    // Reads the index-th 32-bit value: it sits at byte offset 4 * index.
    uint32_t at(uint32_t index) const {
        uint32_t v = 0;
        sys::RtlMoveMemory(&v, address + 4 * index, 4);
        return v;
    }
    void put(uint32_t index, uint32_t v) { sys::RtlMoveMemory(address + 4 * index, &v, 4); }
    sys::GlobalHandle handle;
    sys::MemAddress address;
};

inline sys::MMRESULT findControl(sys::HMIXER mixer, uint32_t componentType, uint32_t controlType,
                                 sys::MIXERCONTROL& control) {
    sys::MIXERLINE line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = componentType;
    // Any nonzero MMRESULT is a failure and goes back to the caller unchanged. Zero lets the
    // lookup go on with the line's ID.
    if (auto r = sys::mixerGetLineInfoA(mixer, &line, sys::MIXER_GETLINEINFOF_COMPONENTTYPE)) return r;
    Block block(sizeof(sys::MIXERCONTROL));
    sys::MIXERLINECONTROLS request{};
    request.cbStruct = sizeof request;
    request.dwLineID = line.dwLineID;
    request.dwControlType = controlType;
    request.cControls = 1;
    request.cbmxctrl = sizeof(sys::MIXERCONTROL);
    request.pamxctrl = block.address;
    // The one control of controlType on that line is written into the block. It is copied out only
    // when the call returns zero.
    if (auto r = sys::mixerGetLineControlsA(mixer, &request, sys::MIXER_GETLINECONTROLSF_ONEBYTYPE)) return r;
    sys::RtlMoveMemory(&control, block.address, sizeof control);
    return 0;
}

inline sys::MIXERCONTROLDETAILS detailsFor(const sys::MIXERCONTROL& control, uint32_t channels, const Block& values) {
    sys::MIXERCONTROLDETAILS d{};
    d.cbStruct = sizeof d;
    d.dwControlID = control.dwControlID;
    d.cChannels = channels;
    // Each channel's value is one 32-bit unit.
    d.cbDetails = 4;
    d.paDetails = values.address;
    return d;
}

inline sys::MMRESULT setValues(sys::HMIXER mixer, const sys::MIXERCONTROL& control,
                               const std::vector<uint32_t>& values) {
    // Holds 4 bytes per value. An empty list makes a zero-byte block and a zero-channel request.
    Block block(uint32_t(values.size() * 4));
    for (size_t i = 0; i < values.size(); ++i) block.put(uint32_t(i), values[i]);
    auto d = detailsFor(control, uint32_t(values.size()), block);
    return sys::mixerSetControlDetails(mixer, &d, sys::MIXER_SETCONTROLDETAILSF_VALUE);
}

// The control's values on `channels` channels, or an empty list when the call fails.
inline std::vector<uint32_t> getValues(sys::HMIXER mixer, const sys::MIXERCONTROL& control, uint32_t channels) {
    // A zeroed block of channels * 4 bytes, which the call fills when it succeeds.
    Block block(channels * 4);
    auto d = detailsFor(control, channels, block);
    if (sys::mixerGetControlDetailsA(mixer, &d, sys::MIXER_GETCONTROLDETAILSF_VALUE)) return {};
    std::vector<uint32_t> out;
    for (uint32_t i = 0; i < channels; ++i) out.push_back(block.at(i));
    return out;
}

}  // namespace mixer_test
