// The sound card's mixer: the ALSA simple mixer of the `default` device.
#include "system/mixer/mixer_backends.h"
#include "system/mixer/mixer_records.h"
#include "system/mixer/mixer_scale.h"

#include <alsa/asoundlib.h>
#include <poll.h>

#include <algorithm>
#include <mutex>

namespace sys {
namespace {

// alsa-lib reports every failed lookup on stderr ("ALSA lib ..."); a machine without a sound
// card is an ordinary case here, so say nothing.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// call_once installs the quiet handler a single time, however often and from whichever threads the
// mixer is opened; it stays for the life of the process.
void silenceAlsa() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(quietAlsa); });
}

// Which simple elements stand for a component type, the first present one winning.
struct LineBinding {
    // The component type the line is offered as.
    uint32_t componentType;
    // Element names are tried in order, so a card with MIDI but no Synth binds the synthesizer
    // line to MIDI.
    std::vector<const char*> elements;
};

// Order matters: bindLines walks this table from top to bottom, so present sources get slots 1, 2,
// ... in this order, and only the speakers entry is bound to slot 0.
const std::vector<LineBinding>& bindings() {
    static const std::vector<LineBinding> table = {
        {MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, {"Master"}},
        {MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, {"PCM"}},
        {MIXERLINE_COMPONENTTYPE_SRC_LINE, {"Line"}},
        {MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, {"Mic"}},
        {MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, {"CD"}},
        {MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, {"Synth", "MIDI"}},
        {MIXERLINE_COMPONENTTYPE_SRC_PCSPEAKER, {"PC Speaker", "Beep"}},
        {MIXERLINE_COMPONENTTYPE_SRC_TELEPHONE, {"Phone"}},
        {MIXERLINE_COMPONENTTYPE_SRC_DIGITAL, {"IEC958"}},
    };
    return table;
}

// Channels a stereo write sets from its left value; the right side takes the right value and
// the middle (centre, woofer, rear centre) the louder of the two.
constexpr snd_mixer_selem_channel_id_t LeftSide[] = {SND_MIXER_SCHN_FRONT_LEFT, SND_MIXER_SCHN_REAR_LEFT,
                                                     SND_MIXER_SCHN_SIDE_LEFT};
constexpr snd_mixer_selem_channel_id_t RightSide[] = {SND_MIXER_SCHN_FRONT_RIGHT, SND_MIXER_SCHN_REAR_RIGHT,
                                                      SND_MIXER_SCHN_SIDE_RIGHT};
constexpr snd_mixer_selem_channel_id_t Middle[] = {SND_MIXER_SCHN_FRONT_CENTER, SND_MIXER_SCHN_WOOFER,
                                                   SND_MIXER_SCHN_REAR_CENTER};

// A MixerDevice over one opened ALSA simple mixer. Lines are bound once at construction, and every
// later call looks the elements up again by name.
class AlsaMixer : public MixerDevice {
public:
    // Takes ownership of a mixer that is already attached and loaded. Elements absent at this
    // point never become lines later.
    explicit AlsaMixer(snd_mixer_t* mixer) : mixer_(mixer) { bindLines(); }
    // Closing here releases the ALSA mixer when mixerClose drops the device.
    ~AlsaMixer() override { snd_mixer_close(mixer_); }

    std::string productName() const override { return "ALSA default"; }

    // Rebuilt on each call from the bound lines. A line whose element is gone is left out, but the
    // other lines keep their slots, so slot numbers can have gaps.
    std::vector<MixerLineInfo> lines() override {
        std::vector<MixerLineInfo> result;
        for (const auto& bound : lines_) {
            MixerLineInfo info{bound.slot, bound.componentType, bound.element, 0, {}};
            snd_mixer_elem_t* main = find(bound.element);
            if (!main) continue;  // the element went away (device unplugged)
            info.channels = channelsOf(main);
            if (snd_mixer_selem_has_playback_volume(main))
                info.controls.push_back({MixerControlKind::Volume, info.channels});
            // The switch is reported as a single channel because readMute answers one value for
            // all channels.
            if (snd_mixer_selem_has_playback_switch(main)) info.controls.push_back({MixerControlKind::Mute, 1});
            // Bass and Treble come from their own elements and are offered only on the speakers
            // line.
            if (bound.slot == 0) addTone(info, MixerControlKind::Bass, "Bass");
            if (bound.slot == 0) addTone(info, MixerControlKind::Treble, "Treble");
            result.push_back(std::move(info));
        }
        return result;
    }

    // Changes made by other programs are taken in first so the values read are current.
    bool read(uint32_t slot, MixerControlKind kind, std::vector<uint32_t>& values) override {
        takeOutsideChanges();
        snd_mixer_elem_t* elem = elementFor(slot, kind);
        if (!elem) return false;
        if (kind == MixerControlKind::Mute) return readMute(elem, values);
        long min = 0, max = 0;
        if (snd_mixer_selem_get_playback_volume_range(elem, &min, &max) < 0) return false;
        // A mono element yields one value, read from FRONT_LEFT, which ALSA also uses as its mono
        // channel.
        const snd_mixer_selem_channel_id_t channels[] = {SND_MIXER_SCHN_FRONT_LEFT, SND_MIXER_SCHN_FRONT_RIGHT};
        values.assign(channelsOf(elem), 0);
        for (size_t i = 0; i < values.size(); ++i) {
            long raw = 0;
            if (snd_mixer_selem_get_playback_volume(elem, channels[i], &raw) < 0) return false;
            // rawToLevel maps the element's own raw range onto the 0..65535 levels.
            values[i] = rawToLevel(raw, min, max);
        }
        return true;
    }

    bool write(uint32_t slot, MixerControlKind kind, const std::vector<uint32_t>& values) override {
        takeOutsideChanges();
        snd_mixer_elem_t* elem = elementFor(slot, kind);
        if (!elem || values.empty()) return false;
        if (kind == MixerControlKind::Mute)
            return snd_mixer_selem_set_playback_switch_all(elem, values[0] ? 0 : 1) >= 0;
        long min = 0, max = 0;
        if (snd_mixer_selem_get_playback_volume_range(elem, &min, &max) < 0) return false;
        if (values.size() == 1)
            return snd_mixer_selem_set_playback_volume_all(elem, levelToRaw(values[0], min, max)) >= 0;
        const long left = levelToRaw(values[0], min, max);
        const long right = levelToRaw(values[1], min, max);
        // Each group is tried even when an earlier one failed, and the result is false if any
        // failed. Channels the element lacks are skipped. With raw left 20 and right 50, the
        // centre, woofer and rear centre get 50.
        bool ok = setChannels(elem, LeftSide, left);
        ok = setChannels(elem, RightSide, right) && ok;
        return setChannels(elem, Middle, std::max(left, right)) && ok;
    }

private:
    struct BoundLine {
        uint32_t slot;
        uint32_t componentType;
        std::string element;
    };

    // Speakers take slot 0, and each present source takes the next number from 1. Elements with
    // neither a playback volume nor a playback switch are passed over, so the next name in the
    // binding is tried. Without Master there is no slot 0 line, and so no bass or treble.
    void bindLines() {
        uint32_t nextSource = 1;
        for (const auto& binding : bindings()) {
            for (const char* name : binding.elements) {
                snd_mixer_elem_t* elem = find(name);
                if (!elem) continue;
                if (!snd_mixer_selem_has_playback_volume(elem) && !snd_mixer_selem_has_playback_switch(elem)) continue;
                const bool destination = binding.componentType == MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
                lines_.push_back({destination ? 0 : nextSource++, binding.componentType, name});
                break;
            }
        }
    }

    void addTone(MixerLineInfo& info, MixerControlKind kind, const char* name) {
        snd_mixer_elem_t* elem = find(name);
        if (elem && snd_mixer_selem_has_playback_volume(elem)) info.controls.push_back({kind, channelsOf(elem)});
    }

    // The id is allocated on the stack and freed at return, and only index 0 of a name is looked
    // at. Returns null when the element is missing.
    snd_mixer_elem_t* find(const std::string& name) {
        snd_mixer_selem_id_t* id = nullptr;
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_name(id, name.c_str());
        snd_mixer_selem_id_set_index(id, 0);
        return snd_mixer_find_selem(mixer_, id);
    }

    // Null when the slot is not bound, when bass or treble is asked of a line other than slot 0,
    // when the element is gone, or when it lacks the switch (for Mute) or the volume (for other
    // kinds) that the kind needs.
    snd_mixer_elem_t* elementFor(uint32_t slot, MixerControlKind kind) {
        const auto it = std::find_if(lines_.begin(), lines_.end(), [&](const BoundLine& l) { return l.slot == slot; });
        if (it == lines_.end()) return nullptr;
        snd_mixer_elem_t* elem = nullptr;
        if (kind == MixerControlKind::Bass || kind == MixerControlKind::Treble) {
            if (slot != 0) return nullptr;
            elem = find(kind == MixerControlKind::Bass ? "Bass" : "Treble");
        } else {
            elem = find(it->element);
        }
        if (!elem) return nullptr;
        const bool ok = kind == MixerControlKind::Mute ? snd_mixer_selem_has_playback_switch(elem)
                                                       : snd_mixer_selem_has_playback_volume(elem);
        return ok ? elem : nullptr;
    }

    // Any element that is not mono counts as two channels, even when it has more; write spreads
    // left and right over the rest.
    static int channelsOf(snd_mixer_elem_t* elem) { return snd_mixer_selem_is_playback_mono(elem) ? 1 : 2; }

    // Muted when no channel plays.
    static bool readMute(snd_mixer_elem_t* elem, std::vector<uint32_t>& values) {
        bool anyOn = false;
        // Reads 1 (muted) only when every channel the element has is switched off; one channel on
        // reads 0. A failed switch read makes the whole read fail.
        for (int ch = 0; ch <= SND_MIXER_SCHN_LAST; ++ch) {
            const auto channel = snd_mixer_selem_channel_id_t(ch);
            if (!snd_mixer_selem_has_playback_channel(elem, channel)) continue;
            int on = 0;
            if (snd_mixer_selem_get_playback_switch(elem, channel, &on) < 0) return false;
            anyOn = anyOn || on;
        }
        values = {anyOn ? 0u : 1u};
        return true;
    }

    template <size_t N>
    static bool setChannels(snd_mixer_elem_t* elem, const snd_mixer_selem_channel_id_t (&channels)[N], long raw) {
        bool ok = true;
        for (auto channel : channels)
            if (snd_mixer_selem_has_playback_channel(elem, channel))
                ok = snd_mixer_selem_set_playback_volume(elem, channel, raw) >= 0 && ok;
        return ok;
    }

    // Other programs change the mixer too (a desktop's volume applet): take their changes in,
    // without waiting when there are none.
    void takeOutsideChanges() {
        // The simple mixer keeps element values from its last event handling. Polling with a zero
        // timeout returns at once, and events are handled only when a descriptor reports input or
        // an error.
        const int count = snd_mixer_poll_descriptors_count(mixer_);
        if (count <= 0) return;
        std::vector<pollfd> fds(static_cast<size_t>(count));
        if (snd_mixer_poll_descriptors(mixer_, fds.data(), unsigned(count)) < 0) return;
        if (poll(fds.data(), nfds_t(count), 0) <= 0) return;
        unsigned short revents = 0;
        snd_mixer_poll_descriptors_revents(mixer_, fds.data(), unsigned(count), &revents);
        if (revents & (POLLIN | POLLERR | POLLNVAL)) snd_mixer_handle_events(mixer_);
    }

    snd_mixer_t* mixer_;
    std::vector<BoundLine> lines_;
};

}  // namespace

// ALSA is silenced before opening so that a missing card prints nothing. The mixer is opened,
// attached to the default device, given the simple element class and loaded; any failed step
// closes it and returns null.
std::unique_ptr<MixerDevice> openAlsaMixer() {
    silenceAlsa();
    snd_mixer_t* mixer = nullptr;
    if (snd_mixer_open(&mixer, 0) < 0) return nullptr;
    if (snd_mixer_attach(mixer, "default") < 0 || snd_mixer_selem_register(mixer, nullptr, nullptr) < 0 ||
        snd_mixer_load(mixer) < 0) {
        snd_mixer_close(mixer);
        return nullptr;
    }
    return std::make_unique<AlsaMixer>(mixer);
}

}  // namespace sys
