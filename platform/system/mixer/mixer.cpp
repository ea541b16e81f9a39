/*
 * Implements the mixer calls over MixerDevice objects owned by a table of handles, each handle
 * mapping to the device opened for it. Lines are named by slot: slot 0 is the one destination, and
 * sources count up from 1. Line ids carry the slot in their upper 16 bits, and control ids pack
 * slot and control kind together, so each call decodes its target from the id against the device's
 * current lines instead of keeping its own list. Every call checks handle, flags and record sizes
 * first, then builds published records from the device's descriptions or passes values through
 * MixerDevice read and write.
 */
#include "system/mixer/mixer.h"

#include "system/mixer/mixer_device.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace sys {
namespace {

// The low four bits of flags choose the query, and the top four say what the handle argument is.
constexpr uint32_t QueryMask = 0x0000000F;
constexpr uint32_t ObjectMask = 0xF0000000;
// For example, slot 2 with kind index 3 gives 2 * 16 + 3 + 1 = 36; the + 1 keeps every id
// non-zero.
constexpr uint32_t ControlIdKinds = 16;  // control id = slot * 16 + kind + 1

// Owns each open device, and erasing a handle destroys its device. Handles only count up from
// 0x2000, so a closed handle is not given to a later open.
struct HandleTable {
    std::map<HMIXER, std::unique_ptr<MixerDevice>> open;
    HMIXER next = 0x2000;
};

HandleTable& handles() {
    static HandleTable t;
    return t;
}

// Null for a handle that was never opened or is closed; the callers turn this into
// MMSYSERR_INVALHANDLE.
MixerDevice* deviceOf(HMIXER mixer) {
    const auto it = handles().open.find(mixer);
    return it == handles().open.end() ? nullptr : it->second.get();
}

// The query part of `flags` when the rest names a mixer handle (or nothing); -1 otherwise.
int queryOf(uint32_t flags) {
    // Any bit outside the object and query masks also rejects the flags, for example a stray
    // 0x100.
    const uint32_t object = flags & ObjectMask;
    if (object != MIXER_OBJECTF_MIXER && object != MIXER_OBJECTF_HMIXER) return -1;
    if (flags & ~(ObjectMask | QueryMask)) return -1;
    return int(flags & QueryMask);
}

// Slot 3 gives 0x30000. The low 16 bits stay 0 because there is a single destination, which
// mixerGetLineControlsA checks.
uint32_t lineIdOf(uint32_t slot) { return slot == 0 ? 0 : slot << 16; }

uint32_t controlIdOf(uint32_t slot, MixerControlKind kind) { return slot * ControlIdKinds + uint32_t(kind) + 1; }

// The switch covers the four kinds; the trailing 0 is reached only by a value outside them.
uint32_t controlTypeOf(MixerControlKind kind) {
    switch (kind) {
    case MixerControlKind::Volume: return MIXERCONTROL_CONTROLTYPE_VOLUME;
    case MixerControlKind::Bass: return MIXERCONTROL_CONTROLTYPE_BASS;
    case MixerControlKind::Treble: return MIXERCONTROL_CONTROLTYPE_TREBLE;
    case MixerControlKind::Mute: return MIXERCONTROL_CONTROLTYPE_MUTE;
    }
    return 0;
}

// Reverses controlTypeOf by trying each kind in turn; an unknown type gives nullopt, which is
// reported as MIXERR_INVALCONTROL.
std::optional<MixerControlKind> kindOfType(uint32_t controlType) {
    for (auto kind :
         {MixerControlKind::Volume, MixerControlKind::Bass, MixerControlKind::Treble, MixerControlKind::Mute})
        if (controlTypeOf(kind) == controlType) return kind;
    return std::nullopt;
}

// The control's full name is the line name followed by this, for example "Master Volume".
const char* shortNameOf(MixerControlKind kind) {
    switch (kind) {
    case MixerControlKind::Volume: return "Volume";
    case MixerControlKind::Bass: return "Bass";
    case MixerControlKind::Treble: return "Treble";
    case MixerControlKind::Mute: return "Mute";
    }
    return "";
}

// Zero-fills the field and copies at most N - 1 bytes, so the text always ends in a NUL and longer
// names are cut.
template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Holds copies of the line and the control, so they outlive the temporary list that lines()
// returned.
struct FoundControl {
    MixerLineInfo line;
    MixerControlInfo control;
};

std::optional<MixerLineInfo> lineBySlot(MixerDevice& device, uint32_t slot) {
    for (auto& line : device.lines())
        if (line.slot == slot) return line;
    return std::nullopt;
}

std::optional<FoundControl> controlOn(const MixerLineInfo& line, MixerControlKind kind) {
    for (const auto& control : line.controls)
        if (control.kind == kind) return FoundControl{line, control};
    return std::nullopt;
}

// Decodes controlIdOf. Id 36 gives (36 - 1) % 16 = 3 as the kind index and (36 - 1) / 16 = 2 as
// the slot. Zero, and kind indexes past Mute, name no control.
std::optional<FoundControl> controlById(MixerDevice& device, uint32_t controlId) {
    if (controlId == 0) return std::nullopt;
    const uint32_t kindIndex = (controlId - 1) % ControlIdKinds;
    if (kindIndex > uint32_t(MixerControlKind::Mute)) return std::nullopt;
    const auto line = lineBySlot(device, (controlId - 1) / ControlIdKinds);
    if (!line) return std::nullopt;
    return controlOn(*line, MixerControlKind(kindIndex));
}

// The destination (slot 0) reports every other line as a connection and source index 0. A source
// at slot s reports source index s - 1 and no connections.
MIXERLINE describeLine(MixerDevice& device, const MixerLineInfo& line, size_t lineCount) {
    MIXERLINE record{};
    const bool source = line.slot != 0;
    record.cbStruct = sizeof(MIXERLINE);
    record.dwDestination = 0;
    record.dwSource = source ? line.slot - 1 : 0;
    record.dwLineID = lineIdOf(line.slot);
    record.fdwLine = MIXERLINE_LINEF_ACTIVE | (source ? MIXERLINE_LINEF_SOURCE : 0);
    record.dwComponentType = line.componentType;
    record.cChannels = uint32_t(line.channels);
    record.cConnections = source ? 0 : uint32_t(lineCount - 1);
    record.cControls = uint32_t(line.controls.size());
    copyText(record.szShortName, line.name);
    copyText(record.szName, line.name);
    copyText(record.Target.szPname, device.productName());
    return record;
}

// Controls with one channel are marked uniform. Levels run 0..65535 in 65535 steps, and a mute
// control runs 0..1 with no steps.
MIXERCONTROL describeControl(const FoundControl& found) {
    MIXERCONTROL record{};
    const MixerControlKind kind = found.control.kind;
    record.cbStruct = sizeof(MIXERCONTROL);
    record.dwControlID = controlIdOf(found.line.slot, kind);
    record.dwControlType = controlTypeOf(kind);
    record.fdwControl = found.control.channels == 1 ? MIXERCONTROL_CONTROLF_UNIFORM : 0;
    record.cMultipleItems = 0;
    copyText(record.szShortName, shortNameOf(kind));
    copyText(record.szName, found.line.name + " " + shortNameOf(kind));
    record.Bounds.dwMinimum = 0;
    record.Bounds.dwMaximum = kind == MixerControlKind::Mute ? 1 : 65535;
    record.Metrics.cSteps = kind == MixerControlKind::Mute ? 0 : 65535;
    return record;
}

// Checks a detail request and finds its control and value buffer; MMSYSERR_NOERROR when all
// is well.
MMRESULT checkDetails(HMIXER mixer, const MIXERCONTROLDETAILS* details, uint32_t flags, MixerDevice*& device,
                      std::optional<FoundControl>& found, void*& values) {
    device = deviceOf(mixer);
    if (!device) return MMSYSERR_INVALHANDLE;
    const int query = queryOf(flags);
    if (query < 0) return MMSYSERR_INVALFLAG;
    // Only value queries are served. The order of these checks decides which error a caller sees
    // when several things are wrong.
    if (query != int(MIXER_GETCONTROLDETAILSF_VALUE)) return MMSYSERR_NOTSUPPORTED;
    if (!details || details->cbStruct < sizeof(MIXERCONTROLDETAILS)) return MMSYSERR_INVALPARAM;
    found = controlById(*device, details->dwControlID);
    if (!found) return MIXERR_INVALCONTROL;
    if (details->cMultipleItems != 0) return MMSYSERR_INVALPARAM;
    const uint32_t channels = details->cChannels;
    // A stereo control accepts 1 or 2 channels, and a mono control accepts only 1.
    if (channels != 1 && channels != uint32_t(found->control.channels)) return MMSYSERR_INVALPARAM;
    // cbDetails is the stride between values. Only the first 4 bytes of each are used, so larger
    // strides are allowed.
    if (details->cbDetails < sizeof(MIXERCONTROLDETAILS_UNSIGNED)) return MMSYSERR_INVALPARAM;
    uint32_t available = 0;
    values = resolveAddress(details->paDetails, &available);
    // The block must hold cChannels * cbDetails bytes from paDetails: 2 channels of 8 bytes need
    // 16. The product is taken in 64 bits so that a huge cbDetails cannot wrap past this check.
    if (!values || uint64_t(available) < uint64_t(channels) * details->cbDetails) return MMSYSERR_INVALPARAM;
    return MMSYSERR_NOERROR;
}

}  // namespace

// The device is created before a handle is taken, so a failed open leaves both *mixer and the
// handle counter unchanged. The instance argument is ignored.
MMRESULT mixerOpen(HMIXER* mixer, uint32_t deviceId, uint32_t callback, uint32_t /*instance*/, uint32_t flags) {
    if (!mixer) return MMSYSERR_INVALPARAM;
    if (flags != 0 || callback != 0) return MMSYSERR_INVALFLAG;
    auto device = openMixerDevice(deviceId);
    if (!device) return MMSYSERR_BADDEVICEID;
    HandleTable& t = handles();
    const HMIXER handle = t.next++;
    t.open.emplace(handle, std::move(device));
    *mixer = handle;
    return MMSYSERR_NOERROR;
}

// Erasing the entry destroys the device that the table owned.
MMRESULT mixerClose(HMIXER mixer) { return handles().open.erase(mixer) ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE; }

MMRESULT mixerGetLineInfoA(HMIXER mixer, MIXERLINE* line, uint32_t flags) {
    MixerDevice* device = deviceOf(mixer);
    if (!device) return MMSYSERR_INVALHANDLE;
    const int query = queryOf(flags);
    // Query values above 4 are unknown flags; known queries other than component type are
    // unsupported.
    if (query < 0 || query > 4) return MMSYSERR_INVALFLAG;
    if (query != int(MIXER_GETLINEINFOF_COMPONENTTYPE)) return MMSYSERR_NOTSUPPORTED;
    if (!line || line->cbStruct < sizeof(MIXERLINE)) return MMSYSERR_INVALPARAM;
    // The search takes the first line whose component type matches, in the device's line order.
    const auto lines = device->lines();
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const MixerLineInfo& l) { return l.componentType == line->dwComponentType; });
    if (it == lines.end()) return MIXERR_INVALLINE;
    // The whole record is overwritten, and then the caller's cbStruct is put back so a larger
    // caller record keeps its stated size.
    const uint32_t callerSize = line->cbStruct;
    *line = describeLine(*device, *it, lines.size());
    line->cbStruct = callerSize;
    return MMSYSERR_NOERROR;
}

MMRESULT mixerGetLineControlsA(HMIXER mixer, MIXERLINECONTROLS* controls, uint32_t flags) {
    MixerDevice* device = deviceOf(mixer);
    if (!device) return MMSYSERR_INVALHANDLE;
    const int query = queryOf(flags);
    if (query < 0 || query > 2) return MMSYSERR_INVALFLAG;
    if (query != int(MIXER_GETLINECONTROLSF_ONEBYTYPE)) return MMSYSERR_NOTSUPPORTED;
    if (!controls || controls->cbStruct < sizeof(MIXERLINECONTROLS)) return MMSYSERR_INVALPARAM;
    // Exactly one control may be requested, and the block at pamxctrl must hold a full
    // MIXERCONTROL before anything is looked up.
    if (controls->cControls != 1 || controls->cbmxctrl < sizeof(MIXERCONTROL)) return MMSYSERR_INVALPARAM;
    uint32_t available = 0;
    void* target = resolveAddress(controls->pamxctrl, &available);
    if (!target || available < sizeof(MIXERCONTROL)) return MMSYSERR_INVALPARAM;

    const uint32_t lineId = controls->dwLineID;
    if ((lineId & 0xFFFF) != 0) return MIXERR_INVALLINE;  // there is one destination
    // The slot is the upper half of the line id; a slot the device does not list now gives
    // MIXERR_INVALLINE.
    const auto line = lineBySlot(*device, lineId >> 16);
    if (!line) return MIXERR_INVALLINE;
    const auto kind = kindOfType(controls->dwControlType);
    const auto found = kind ? controlOn(*line, *kind) : std::nullopt;
    if (!found) return MIXERR_INVALCONTROL;

    const MIXERCONTROL record = describeControl(*found);
    // Only sizeof(MIXERCONTROL) bytes are written, even when cbmxctrl is larger.
    std::memcpy(target, &record, sizeof record);
    return MMSYSERR_NOERROR;
}

MMRESULT mixerGetControlDetailsA(HMIXER mixer, MIXERCONTROLDETAILS* details, uint32_t flags) {
    MixerDevice* device = nullptr;
    std::optional<FoundControl> found;
    void* buffer = nullptr;
    if (MMRESULT bad = checkDetails(mixer, details, flags, device, found, buffer)) return bad;

    std::vector<uint32_t> channels;
    // A failed read, fewer values than asked for, or no values at all gives MMSYSERR_ERROR before
    // anything reaches the buffer.
    if (!device->read(found->line.slot, found->control.kind, channels) || channels.size() < details->cChannels ||
        channels.empty())
        return MMSYSERR_ERROR;
    // One channel asked of a stereo control: its louder side, the level a balance was taken from.
    if (details->cChannels == 1) channels = {*std::max_element(channels.begin(), channels.end())};
    auto* out = static_cast<unsigned char*>(buffer);
    // Each value goes as 4 bytes at offset i * cbDetails. For example, cbDetails 8 puts the right
    // channel at byte 8 and leaves bytes 4..7 as they were.
    for (uint32_t i = 0; i < details->cChannels; ++i) std::memcpy(out + i * details->cbDetails, &channels[i], 4);
    return MMSYSERR_NOERROR;
}

MMRESULT mixerSetControlDetails(HMIXER mixer, MIXERCONTROLDETAILS* details, uint32_t flags) {
    MixerDevice* device = nullptr;
    std::optional<FoundControl> found;
    void* buffer = nullptr;
    if (MMRESULT bad = checkDetails(mixer, details, flags, device, found, buffer)) return bad;

    const bool isMute = found->control.kind == MixerControlKind::Mute;
    const auto* in = static_cast<const unsigned char*>(buffer);
    // Every value is checked before the device is written, so a level above 65535 on either
    // channel changes nothing. Mute values become 0 or 1; for example, 7 becomes 1.
    std::vector<uint32_t> values(details->cChannels);
    for (uint32_t i = 0; i < details->cChannels; ++i) {
        uint32_t value = 0;
        std::memcpy(&value, in + i * details->cbDetails, 4);
        if (isMute)
            value = value != 0 ? 1 : 0;
        else if (value > 65535)
            return MIXERR_INVALVALUE;
        values[i] = value;
    }
    // One value sets all channels alike, and two set left and right.
    return device->write(found->line.slot, found->control.kind, values) ? MMSYSERR_NOERROR : MMSYSERR_ERROR;
}

}  // namespace sys
