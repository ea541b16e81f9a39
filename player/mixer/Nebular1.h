#pragma once
// Nebular1: the five mixer functions every player window's mixer panel calls. Each takes the
// caller's mixer handle (from mixerOpen) and a MIXERCONTROL record the caller owns, builds the
// published request records in global memory blocks, makes one or two mixer calls and frees
// every block before it returns. No window calls the mixer's line, control or detail functions
// itself: everything goes through here.
//
// Booleans are the platform's: True = -1, False = 0.
#include "system/mixer/mixer_records.h"

#include <cstdint>
#include <functional>

namespace com {
class Variant;
}

namespace Nebular1 {

using Boolean = int16_t;
constexpr Boolean True = -1;
constexpr Boolean False = 0;

// The global memory handle of the value block of the latest set or get call (freed by then).
extern sys::GlobalHandle DetailsMemory;
// The result of the latest mixerSetControlDetails or mixerGetControlDetailsA (0 = success).
extern int32_t LastMixerResult;

// Finds the first line of `ComponentType` and its control of `ControlType`; on success copies
// the control into `mxc` and returns True. A missing line leaves `mxc` untouched; a missing
// control leaves it untouched apart from cbStruct, which is set to 148 before the lookup.
Boolean GetMixerControl(sys::HMIXER hmixer, uint32_t ComponentType, uint32_t ControlType, sys::MIXERCONTROL& mxc);

// Writes `Left` to channel 0 and `Right` to channel 1 of the control.
Boolean SetStereoValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc, int32_t Left, int32_t Right);

// Writes `volume` to all channels of the control alike.
Boolean SetControlValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc, int32_t volume);

// Writes 0 to all channels of the control (a mute control: unmuted). `volume` is not read.
Boolean ClearControlValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc, com::Variant& volume);

// The control's value (one channel: the whole control), or -1 when the mixer refused the read.
int32_t GetControlValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc);

// Sees every mixer call the module makes, with the records and blocks exactly as the mixer
// receives them, just before the call. Tests watch the calls this way (Nebular1_testing.h);
// nullptr: none is watching.
struct CallWatcher {
    std::function<void(sys::HMIXER, const sys::MIXERLINE&, uint32_t flags)> lineInfo = {};
    std::function<void(sys::HMIXER, const sys::MIXERLINECONTROLS&, uint32_t flags)> lineControls = {};
    std::function<void(sys::HMIXER, const sys::MIXERCONTROLDETAILS&, uint32_t flags)> setDetails = {};
    std::function<void(sys::HMIXER, const sys::MIXERCONTROLDETAILS&, uint32_t flags)> getDetails = {};
};
void setCallWatcher(const CallWatcher* watcher);
}  // namespace Nebular1
