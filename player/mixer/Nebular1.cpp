/*
 * Implements the mixer wrappers with one pattern: a request record filled from the caller's
 * MIXERCONTROL, a zeroed global block locked for the values, the optional watcher called with the
 * exact records, then the mixer call. Its result is kept in LastMixerResult before the block is
 * freed. The three set functions differ only in the channel count and values they hand to
 * setValues, and GetControlValue reads one value back the same way. DetailsMemory and
 * LastMixerResult are shared by every call, so they describe only the latest one.
 */
#include "Nebular1.h"

#include "system/mixer/global_memory.h"
#include "system/mixer/mixer.h"

namespace Nebular1 {

sys::GlobalHandle DetailsMemory = 0;
int32_t LastMixerResult = 0;

namespace {

// A function-local static, so the pointer is nullptr before any setCallWatcher call, whatever
// order statics start in.
const CallWatcher*& installedWatcher() {
    static const CallWatcher* watcher = nullptr;
    return watcher;
}

constexpr uint32_t ValueBytes = sizeof(sys::MIXERCONTROLDETAILS_UNSIGNED);

sys::MIXERCONTROLDETAILS detailsRequest(const sys::MIXERCONTROL& mxc, uint32_t channels, uint32_t multipleItems) {
    sys::MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = mxc.dwControlID;
    details.cChannels = channels;
    details.cMultipleItems = multipleItems;
    details.cbDetails = ValueBytes;
    return details;
}

// Sends `values` (one per channel, channel 0 first) to the control in a fresh value block.
Boolean setValues(sys::HMIXER hmixer, sys::MIXERCONTROLDETAILS details, const int32_t* values) {
    // Zeroed, with one slot per channel: for SetStereoValue that is two slots, Left at offset 0
    // and Right at ValueBytes.
    DetailsMemory = sys::GlobalAlloc(sys::GMEM_ZEROINIT, details.cChannels * ValueBytes);
    details.paDetails = sys::GlobalLock(DetailsMemory);
    for (uint32_t channel = 0; channel < details.cChannels; ++channel)
        sys::RtlMoveMemory(details.paDetails + channel * ValueBytes, &values[channel], ValueBytes);
    if (auto* watcher = installedWatcher(); watcher && watcher->setDetails)
        watcher->setDetails(hmixer, details, sys::MIXER_SETCONTROLDETAILSF_VALUE);
    LastMixerResult = int32_t(sys::mixerSetControlDetails(hmixer, &details, sys::MIXER_SETCONTROLDETAILSF_VALUE));
    sys::GlobalFree(DetailsMemory);
    return LastMixerResult == 0 ? True : False;
}

}  // namespace

Boolean GetMixerControl(sys::HMIXER hmixer, uint32_t ComponentType, uint32_t ControlType, sys::MIXERCONTROL& mxc) {
    sys::MIXERLINE mxl{};
    mxl.cbStruct = sizeof mxl;
    mxl.dwComponentType = ComponentType;
    if (auto* watcher = installedWatcher(); watcher && watcher->lineInfo)
        watcher->lineInfo(hmixer, mxl, sys::MIXER_GETLINEINFOF_COMPONENTTYPE);
    // A failed line lookup returns before any block is allocated, so nothing needs freeing.
    if (sys::mixerGetLineInfoA(hmixer, &mxl, sys::MIXER_GETLINEINFOF_COMPONENTTYPE) != 0) return False;

    const sys::GlobalHandle hmem = sys::GlobalAlloc(sys::GMEM_ZEROINIT, sizeof(sys::MIXERCONTROL));
    sys::MIXERLINECONTROLS mxlc{};
    mxlc.cbStruct = sizeof mxlc;
    mxlc.dwLineID = mxl.dwLineID;
    mxlc.dwControlType = ControlType;
    mxlc.cControls = 1;
    mxlc.cbmxctrl = sizeof(sys::MIXERCONTROL);
    mxlc.pamxctrl = sys::GlobalLock(hmem);
    mxc.cbStruct = sizeof(sys::MIXERCONTROL);

    if (auto* watcher = installedWatcher(); watcher && watcher->lineControls)
        watcher->lineControls(hmixer, mxlc, sys::MIXER_GETLINECONTROLSF_ONEBYTYPE);
    if (sys::mixerGetLineControlsA(hmixer, &mxlc, sys::MIXER_GETLINECONTROLSF_ONEBYTYPE) != 0) {
        sys::GlobalFree(hmem);
        return False;
    }
    // The control is copied out before the block is freed, so mxc holds the mixer's record, not
    // the block's pointer.
    sys::RtlMoveMemory(&mxc, mxlc.pamxctrl, sizeof(sys::MIXERCONTROL));
    sys::GlobalFree(hmem);
    return True;
}

Boolean SetStereoValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc, int32_t Left, int32_t Right) {
    const int32_t values[2] = {Left, Right};
    // Only the stereo write passes the control's cMultipleItems; the one-channel calls pass 0.
    return setValues(hmixer, detailsRequest(mxc, 2, mxc.cMultipleItems), values);
}

Boolean SetControlValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc, int32_t volume) {
    return setValues(hmixer, detailsRequest(mxc, 1, 0), &volume);
}

Boolean ClearControlValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc, com::Variant& /*volume*/) {
    const int32_t cleared = 0;
    return setValues(hmixer, detailsRequest(mxc, 1, 0), &cleared);
}

int32_t GetControlValue(sys::HMIXER hmixer, const sys::MIXERCONTROL& mxc) {
    sys::MIXERCONTROLDETAILS details = detailsRequest(mxc, 1, 0);
    DetailsMemory = sys::GlobalAlloc(sys::GMEM_ZEROINIT, ValueBytes);
    details.paDetails = sys::GlobalLock(DetailsMemory);
    if (auto* watcher = installedWatcher(); watcher && watcher->getDetails)
        watcher->getDetails(hmixer, details, sys::MIXER_GETCONTROLDETAILSF_VALUE);
    LastMixerResult = int32_t(sys::mixerGetControlDetailsA(hmixer, &details, sys::MIXER_GETCONTROLDETAILSF_VALUE));
    int32_t value = 0;
    // The block is read even when the call failed; in that case the value is dropped and -1 is
    // returned.
    sys::RtlMoveMemory(&value, details.paDetails, ValueBytes);
    sys::GlobalFree(DetailsMemory);
    return LastMixerResult == 0 ? value : -1;
}

// The module keeps only the pointer, so the watcher must outlive its installation; WatchCalls
// handles this by uninstalling in its destructor.
void setCallWatcher(const CallWatcher* watcher) { installedWatcher() = watcher; }

}  // namespace Nebular1
