// The in-memory mixer device of the tests.
#include "system/mixer/mixer_testing.h"
#include "system/mixer/mixer_records.h"

#include <algorithm>

namespace sys {
namespace testing {

// One control of the in-memory device, holding the current value of each of its channels.
struct MemoryControl {
    MixerControlKind kind;
    std::vector<uint32_t> values;  // one per channel
    // While set, both read and write of this control return false, and the values stay unchanged.
    bool rejecting = false;
};

struct MemoryLine {
    uint32_t slot;
    uint32_t componentType;
    std::string name;
    int channels;
    std::vector<MemoryControl> controls;
};

// Shared by the MemoryMixer that made it and by every device opened from it, so values that a test
// sets show up in the device and device writes show up in values(). A device keeps this state
// alive after its MemoryMixer is gone.
struct MemoryMixerState {
    // Checked only when a device is opened; a device that is already open keeps working after
    // setPresent(false).
    bool present = true;
    // Counts only accepted device writes; MemoryMixer::setValues does not add to it.
    int writes = 0;
    std::vector<MemoryLine> lines;

    // Finds the first line with this component type, or nullptr when none has it.
    MemoryLine* line(uint32_t componentType) {
        for (auto& l : lines)
            if (l.componentType == componentType) return &l;
        return nullptr;
    }
    // Device calls address lines by slot, while the test-side MemoryMixer methods go by component
    // type.
    MemoryLine* lineAt(uint32_t slot) {
        for (auto& l : lines)
            if (l.slot == slot) return &l;
        return nullptr;
    }
    // Takes a possibly null line, so a lookup can be chained as control(line(...), kind) and yield
    // nullptr when either the line or the control is missing.
    static MemoryControl* control(MemoryLine* l, MixerControlKind kind) {
        if (!l) return nullptr;
        for (auto& c : l->controls)
            if (c.kind == kind) return &c;
        return nullptr;
    }
};

namespace {

constexpr uint32_t StartLevel = 32768;

MemoryLine makeLine(uint32_t slot, uint32_t type, const char* name, int channels) {
    MemoryLine line{slot, type, name, channels, {}};
    // The volume has one value per line channel, while the mute below always has one value, so
    // lines() reports a one-channel mute even on stereo lines.
    line.controls.push_back({MixerControlKind::Volume, std::vector<uint32_t>(channels, StartLevel)});
    line.controls.push_back({MixerControlKind::Mute, {0}});
    return line;
}

// The speakers take slot 0 as the destination and the nine sources take slots 1 to 9. Only the
// speakers get bass and treble, with one channel each.
std::vector<MemoryLine> fullCard() {
    MemoryLine speakers = makeLine(0, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, "Master", 2);
    speakers.controls.push_back({MixerControlKind::Bass, {StartLevel}});
    speakers.controls.push_back({MixerControlKind::Treble, {StartLevel}});
    return {speakers,
            makeLine(1, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, "Wave", 2),
            makeLine(2, MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, "CD", 2),
            makeLine(3, MIXERLINE_COMPONENTTYPE_SRC_LINE, "Line", 2),
            makeLine(4, MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, "Mic", 1),
            makeLine(5, MIXERLINE_COMPONENTTYPE_SRC_UNDEFINED, "Aux", 2),
            makeLine(6, MIXERLINE_COMPONENTTYPE_SRC_TELEPHONE, "Phone", 1),
            makeLine(7, MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, "Synth", 2),
            makeLine(8, MIXERLINE_COMPONENTTYPE_SRC_DIGITAL, "IEC958", 2),
            makeLine(9, MIXERLINE_COMPONENTTYPE_SRC_PCSPEAKER, "PC Speaker", 1)};
}

// The state that the installed device source opens from. The newest MemoryMixer writes its state
// here.
std::shared_ptr<MemoryMixerState>& installed() {
    static std::shared_ptr<MemoryMixerState> state;
    return state;
}

class MemoryMixerDevice : public MixerDevice {
public:
    explicit MemoryMixerDevice(std::shared_ptr<MemoryMixerState> state) : state_(std::move(state)) {}

    std::string productName() const override { return "Memory Mixer"; }

    // Each control's channel count comes from the size of its values vector, so it follows any
    // resizing made through the state.
    std::vector<MixerLineInfo> lines() override {
        std::vector<MixerLineInfo> result;
        for (const auto& l : state_->lines) {
            MixerLineInfo info{l.slot, l.componentType, l.name, l.channels, {}};
            for (const auto& c : l.controls) info.controls.push_back({c.kind, int(c.values.size())});
            result.push_back(std::move(info));
        }
        return result;
    }

    bool read(uint32_t slot, MixerControlKind kind, std::vector<uint32_t>& values) override {
        MemoryControl* c = MemoryMixerState::control(state_->lineAt(slot), kind);
        if (!c || c->rejecting) return false;
        values = c->values;
        return true;
    }

    // A single value is copied to every channel. A vector matching the channel count replaces the
    // values. Any other length, an empty vector, a missing or rejecting control all return false
    // and leave writes uncounted.
    bool write(uint32_t slot, MixerControlKind kind, const std::vector<uint32_t>& values) override {
        MemoryControl* c = MemoryMixerState::control(state_->lineAt(slot), kind);
        if (!c || c->rejecting || values.empty()) return false;
        if (values.size() == 1)
            std::fill(c->values.begin(), c->values.end(), values[0]);
        else if (values.size() == c->values.size())
            c->values = values;
        else
            return false;
        ++state_->writes;
        return true;
    }

private:
    std::shared_ptr<MemoryMixerState> state_;
};

// Reads installed() at every open, so a setPresent or a replacement state affects later opens and
// leaves devices already handed out alone.
std::unique_ptr<MixerDevice> openInstalled() {
    const auto& state = installed();
    if (!state || !state->present) return nullptr;
    return std::make_unique<MemoryMixerDevice>(state);
}

}  // namespace

// Constructing a second MemoryMixer replaces the first as the installed state.
MemoryMixer::MemoryMixer() : state_(std::make_shared<MemoryMixerState>()) {
    state_->lines = fullCard();
    installed() = state_;
    setMixerDeviceSource(openInstalled);
}

MemoryMixer::~MemoryMixer() {
    // Only the MemoryMixer whose state is currently installed uninstalls. When an older one is
    // destroyed after a newer one was made, the newer stays in place.
    if (installed() != state_) return;
    installed().reset();
    setMixerDeviceSource(nullptr);
}

void MemoryMixer::setPresent(bool present) { state_->present = present; }

// Removes every line of this type, whereas the methods below act on the first line of the type
// only.
void MemoryMixer::removeLine(uint32_t componentType) {
    auto& lines = state_->lines;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const MemoryLine& l) { return l.componentType == componentType; }),
                lines.end());
}

void MemoryMixer::removeControl(uint32_t componentType, MixerControlKind kind) {
    if (MemoryLine* l = state_->line(componentType))
        std::erase_if(l->controls, [&](const MemoryControl& c) { return c.kind == kind; });
}

void MemoryMixer::setRejecting(uint32_t componentType, MixerControlKind kind, bool rejecting) {
    if (MemoryControl* c = MemoryMixerState::control(state_->line(componentType), kind)) c->rejecting = rejecting;
}

std::vector<uint32_t> MemoryMixer::values(uint32_t componentType, MixerControlKind kind) const {
    const MemoryControl* c = MemoryMixerState::control(state_->line(componentType), kind);
    return c ? c->values : std::vector<uint32_t>{};
}

// Follows the same length rules as the device write, but a mismatched length is ignored without
// any result, and the write counter does not change.
void MemoryMixer::setValues(uint32_t componentType, MixerControlKind kind, const std::vector<uint32_t>& values) {
    MemoryControl* c = MemoryMixerState::control(state_->line(componentType), kind);
    if (!c || values.empty()) return;
    if (values.size() == 1)
        std::fill(c->values.begin(), c->values.end(), values[0]);
    else if (values.size() == c->values.size())
        c->values = values;
}

int MemoryMixer::writeCount() const { return state_->writes; }

}  // namespace testing
}  // namespace sys
