#pragma once
// The mixer calls: open device 0, find a line by component type, one of its controls by type,
// and read or write the control's value on one channel (all channels alike) or two (left,
// right). Requests and answers travel in the published records of system/mixer/mixer_records.h; the
// buffers a record points to are global memory blocks (system/mixer/global_memory.h).
//
// Every call checks its handle, flags, record sizes and buffers before it touches anything: a
// call that fails writes nothing into the caller's records or buffers.
//
// Backed by the ALSA simple mixer of the `default` device:
//   speakers (4) -> Master; wave out -> PCM; line -> Line; microphone -> Mic; compact disc -> CD;
//   synthesizer -> Synth or MIDI; PC speaker -> PC Speaker or Beep; telephone -> Phone;
//   digital -> IEC958. Volume -> the element's playback volume; bass and treble -> the Bass and
//   Treble elements (on the speakers line); mute -> the playback switch (muted = switch off).
#include "system/mixer/mixer_records.h"

namespace sys {

// Opens mixer device `deviceId` (only 0 exists) into *mixer. Without a sound card, or for
// another id, returns MMSYSERR_BADDEVICEID and leaves *mixer as it was. Callbacks are not
// supported: `callback` must be 0 (else MMSYSERR_INVALFLAG).
MMRESULT mixerOpen(HMIXER* mixer, uint32_t deviceId, uint32_t callback, uint32_t instance, uint32_t flags);

// Closes a handle; later calls with it answer MMSYSERR_INVALHANDLE.
MMRESULT mixerClose(HMIXER mixer);

// MIXER_GETLINEINFOF_COMPONENTTYPE: fills `line` for the first line of line->dwComponentType.
// MIXERR_INVALLINE when the device has no such line.
MMRESULT mixerGetLineInfoA(HMIXER mixer, MIXERLINE* line, uint32_t flags);

// MIXER_GETLINECONTROLSF_ONEBYTYPE: writes the control of type `controls->dwControlType` of line
// `controls->dwLineID` into the block at `controls->pamxctrl` (cbmxctrl >= 148).
// MIXERR_INVALLINE / MIXERR_INVALCONTROL when the line or the control is not there.
MMRESULT mixerGetLineControlsA(HMIXER mixer, MIXERLINECONTROLS* controls, uint32_t flags);

// MIXER_GETCONTROLDETAILSF_VALUE / MIXER_SETCONTROLDETAILSF_VALUE: cChannels values of
// cbDetails (>= 4) bytes at paDetails. One channel reads the control's highest channel and
// writes all channels alike; two read or write left and right. Levels are 0..65535; mute
// controls read 1 when muted, and any non-zero value written mutes.
MMRESULT mixerGetControlDetailsA(HMIXER mixer, MIXERCONTROLDETAILS* details, uint32_t flags);
MMRESULT mixerSetControlDetails(HMIXER mixer, MIXERCONTROLDETAILS* details, uint32_t flags);

}  // namespace sys
