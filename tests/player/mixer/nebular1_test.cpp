// The mixer module on the in-memory device: the records and value blocks as the mixer receives
// them, the results, and what a failure leaves behind.
#include "Nebular1_testing.h"
#include "com/variant.h"
#include "system/mixer/global_memory.h"
#include "system/mixer/mixer.h"
#include "system/mixer/mixer_testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace sys;
using sys::testing::MemoryMixer;

constexpr uint32_t Speakers = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
constexpr uint32_t Wave = MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT;

// The bytes of a value block as the mixer sees it, and how many bytes the block holds from there.
struct SeenBlock {
    // The size resolveAddress reports for the block, which tests compare to prove nothing was
    // allocated beyond the values.
    uint32_t bytes = 0;
    std::vector<uint32_t> values;
};

// Reads the block as whole 32-bit values, so an 8-byte block gives two; a tail shorter than 4
// bytes is dropped, and an address that resolves to null gives no values.
SeenBlock blockAt(MemAddress address) {
    SeenBlock seen;
    const auto* data = static_cast<const unsigned char*>(resolveAddress(address, &seen.bytes));
    for (uint32_t offset = 0; data && offset + 4 <= seen.bytes; offset += 4) {
        uint32_t value = 0;
        // memcpy reads the value without assuming the bytes are aligned for uint32_t.
        std::memcpy(&value, data + offset, 4);
        seen.values.push_back(value);
    }
    return seen;
}

// SetUp opens a handle while the member card exists, and TearDown closes it after each test.
class Nebular1Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NOERROR); }
    void TearDown() override { mixerClose(mixer); }

    // A lookup the test needs to succeed; EXPECT rather than ASSERT reports a failure but still
    // returns the record as it stands.
    MIXERCONTROL found(uint32_t componentType, uint32_t controlType) {
        MIXERCONTROL control{};
        EXPECT_EQ(Nebular1::GetMixerControl(mixer, componentType, controlType, control), Nebular1::True);
        return control;
    }

    MemoryMixer card;
    HMIXER mixer = 0;
};

TEST_F(Nebular1Test, LookupSendsThePublishedRecordsAndFillsTheCallersRecord) {
    std::vector<uint32_t> flags;
    MIXERLINE lineAsked{};
    MIXERLINECONTROLS controlsAsked{};
    uint32_t controlBlockBytes = 0;
    std::vector<HMIXER> handles;
    // Each callback sees the handle, the record and the flags exactly as sent; the lineControls
    // one also resolves pamxctrl to learn how many bytes the control block holds.
    Nebular1::testing::WatchCalls watch({
        .lineInfo =
            [&](HMIXER h, const MIXERLINE& line, uint32_t f) {
                handles.push_back(h);
                flags.push_back(f);
                lineAsked = line;
            },
        .lineControls =
            [&](HMIXER h, const MIXERLINECONTROLS& controls, uint32_t f) {
                handles.push_back(h);
                flags.push_back(f);
                controlsAsked = controls;
                resolveAddress(controls.pamxctrl, &controlBlockBytes);
            },
    });
    // Counting live blocks before and after proves every block the lookup allocated was freed.
    const int blocksBefore = liveGlobalBlocks();

    MIXERCONTROL control{};
    EXPECT_EQ(Nebular1::GetMixerControl(mixer, Wave, MIXERCONTROL_CONTROLTYPE_VOLUME, control), -1);

    EXPECT_EQ(handles, (std::vector<HMIXER>{mixer, mixer}));  // as mixerOpen gave it, no type flag
    // Two calls, line info first and then line controls, each with its own flag value.
    EXPECT_EQ(flags, (std::vector<uint32_t>{3, 2}));
    // Record sizes: 168 for the line, 24 for the controls request, 148 for one control; with
    // cControls 1 the block behind pamxctrl holds exactly one 148-byte record.
    EXPECT_EQ(lineAsked.cbStruct, 168u);
    EXPECT_EQ(lineAsked.dwComponentType, Wave);
    EXPECT_EQ(controlsAsked.cbStruct, 24u);
    EXPECT_NE(controlsAsked.dwLineID, 0u);  // the wave line's id as the line lookup returned it
    EXPECT_EQ(controlsAsked.dwControlType, MIXERCONTROL_CONTROLTYPE_VOLUME);
    EXPECT_EQ(controlsAsked.cControls, 1u);
    EXPECT_EQ(controlsAsked.cbmxctrl, 148u);
    EXPECT_EQ(controlBlockBytes, 148u);

    EXPECT_EQ(control.cbStruct, 148u);
    EXPECT_EQ(control.dwControlType, MIXERCONTROL_CONTROLTYPE_VOLUME);
    EXPECT_STREQ(control.szName, "Wave Volume");
    EXPECT_EQ(liveGlobalBlocks(), blocksBefore);
}

TEST_F(Nebular1Test, FailedLookupLeavesTheRecordAsItWas) {
    card.removeControl(Wave, MixerControlKind::Mute);
    MIXERCONTROL before;
    // The fill pattern marks every byte, so memcmp can prove which ones a failed lookup wrote.
    std::memset(&before, 0xA5, sizeof before);
    const int blocksBefore = liveGlobalBlocks();

    // No line of the type: the record is untouched.
    MIXERCONTROL control = before;
    EXPECT_EQ(Nebular1::GetMixerControl(mixer, MIXERLINE_COMPONENTTYPE_SRC_AUXILIARY, MIXERCONTROL_CONTROLTYPE_VOLUME,
                                        control),
              Nebular1::False);
    EXPECT_EQ(std::memcmp(&control, &before, sizeof control), 0);

    // The line without the control: only cbStruct, set before the control lookup, changed.
    EXPECT_EQ(Nebular1::GetMixerControl(mixer, Wave, MIXERCONTROL_CONTROLTYPE_MUTE, control), Nebular1::False);
    EXPECT_EQ(control.cbStruct, 148u);
    MIXERCONTROL expected = before;
    expected.cbStruct = 148;
    EXPECT_EQ(std::memcmp(&control, &expected, sizeof control), 0);

    // A handle that is no mixer's.
    EXPECT_EQ(Nebular1::GetMixerControl(0, Speakers, MIXERCONTROL_CONTROLTYPE_VOLUME, control), Nebular1::False);
    EXPECT_EQ(liveGlobalBlocks(), blocksBefore);
}

TEST_F(Nebular1Test, StereoWritePutsLeftThenRightInAnEightByteBlock) {
    const MIXERCONTROL volume = found(Speakers, MIXERCONTROL_CONTROLTYPE_VOLUME);
    MIXERCONTROLDETAILS sent{};
    SeenBlock block;
    // Starting at 99 lets the check prove the callback ran and received 0.
    uint32_t flags = 99;
    Nebular1::testing::WatchCalls watch({.setDetails = [&](HMIXER, const MIXERCONTROLDETAILS& d, uint32_t f) {
        sent = d;
        block = blockAt(d.paDetails);
        flags = f;
    }});
    const int blocksBefore = liveGlobalBlocks();

    // Left comes first, then right: 30000 and 65535.
    EXPECT_EQ(Nebular1::SetStereoValue(mixer, volume, 30000, 65535), Nebular1::True);

    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(sent.cbStruct, 24u);
    EXPECT_EQ(sent.dwControlID, volume.dwControlID);
    EXPECT_EQ(sent.cChannels, 2u);
    EXPECT_EQ(sent.cMultipleItems, 0u);
    // cbDetails is the size of one value; with cChannels 2 the block holds 2 × 4 = 8 bytes.
    EXPECT_EQ(sent.cbDetails, 4u);
    EXPECT_EQ(block.bytes, 8u);  // exactly the two values, nothing beyond
    EXPECT_EQ(block.values, (std::vector<uint32_t>{30000, 65535}));
    EXPECT_EQ(card.values(Speakers, MixerControlKind::Volume), (std::vector<uint32_t>{30000, 65535}));
    EXPECT_EQ(Nebular1::LastMixerResult, 0);
    EXPECT_EQ(GlobalLock(Nebular1::DetailsMemory), 0u);  // the block went before the call returned
    EXPECT_EQ(liveGlobalBlocks(), blocksBefore);
}

// One channel, whatever the control has: a stereo volume takes the value on both sides, a mute
// control its state; ClearControlValue writes 0 whatever it is handed.
TEST_F(Nebular1Test, OneChannelWritesSetTheWholeControl) {
    const MIXERCONTROL volume = found(Wave, MIXERCONTROL_CONTROLTYPE_VOLUME);
    const MIXERCONTROL mute = found(Wave, MIXERCONTROL_CONTROLTYPE_MUTE);
    std::vector<MIXERCONTROLDETAILS> sent;
    std::vector<SeenBlock> blocks;
    Nebular1::testing::WatchCalls watch({.setDetails = [&](HMIXER, const MIXERCONTROLDETAILS& d, uint32_t) {
        sent.push_back(d);
        blocks.push_back(blockAt(d.paDetails));
    }});

    // One value written on one channel reaches both channels of the stereo control: {12345,
    // 12345}.
    EXPECT_EQ(Nebular1::SetControlValue(mixer, volume, 12345), Nebular1::True);
    EXPECT_EQ(card.values(Wave, MixerControlKind::Volume), (std::vector<uint32_t>{12345, 12345}));

    EXPECT_EQ(Nebular1::SetControlValue(mixer, mute, 1), Nebular1::True);
    EXPECT_EQ(card.values(Wave, MixerControlKind::Mute), (std::vector<uint32_t>{1}));

    com::Variant minusOne = int32_t(-1);
    EXPECT_EQ(Nebular1::ClearControlValue(mixer, mute, minusOne), Nebular1::True);
    EXPECT_EQ(card.values(Wave, MixerControlKind::Mute), (std::vector<uint32_t>{0}));
    EXPECT_EQ(minusOne.toInt32(), -1);  // not read, not changed

    ASSERT_EQ(sent.size(), 3u);
    // Every one of the three writes sends one channel and a 4-byte block.
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].cChannels, 1u);
        EXPECT_EQ(sent[i].cMultipleItems, 0u);
        EXPECT_EQ(sent[i].cbDetails, 4u);
        EXPECT_EQ(blocks[i].bytes, 4u);
    }
    EXPECT_EQ(blocks[0].values, (std::vector<uint32_t>{12345}));
    EXPECT_EQ(blocks[2].values, (std::vector<uint32_t>{0}));
}

TEST_F(Nebular1Test, ReadGivesTheValueOrMinusOneWhenRefused) {
    const MIXERCONTROL volume = found(Wave, MIXERCONTROL_CONTROLTYPE_VOLUME);
    // The channels differ, so the read shows which one a one-channel request gets back: 40000, not
    // the left's 20000.
    card.setValues(Wave, MixerControlKind::Volume, {20000, 40000});
    const int blocksBefore = liveGlobalBlocks();
    std::vector<uint32_t> channelsAsked;
    Nebular1::testing::WatchCalls watch({.getDetails = [&](HMIXER, const MIXERCONTROLDETAILS& d, uint32_t) {
        channelsAsked.push_back(d.cChannels);
        EXPECT_EQ(blockAt(d.paDetails).bytes, 4u);
    }});

    EXPECT_EQ(Nebular1::GetControlValue(mixer, volume), 40000);  // one channel: the whole control
    EXPECT_EQ(Nebular1::LastMixerResult, 0);

    // Once the card refuses, the read answers -1 and LastMixerResult keeps the nonzero result.
    card.setRejecting(Wave, MixerControlKind::Volume, true);
    EXPECT_EQ(Nebular1::GetControlValue(mixer, volume), -1);
    EXPECT_NE(Nebular1::LastMixerResult, 0);

    EXPECT_EQ(channelsAsked, (std::vector<uint32_t>{1, 1}));
    EXPECT_EQ(liveGlobalBlocks(), blocksBefore);
}

TEST_F(Nebular1Test, RefusedWritesAnswerFalseAndChangeNothing) {
    const MIXERCONTROL volume = found(Wave, MIXERCONTROL_CONTROLTYPE_VOLUME);
    // With the card refusing, each of the three writes answers False, writeCount stays 0 and both
    // channels keep 32768.
    card.setRejecting(Wave, MixerControlKind::Volume, true);
    com::Variant ignored;

    EXPECT_EQ(Nebular1::SetStereoValue(mixer, volume, 1, 2), Nebular1::False);
    EXPECT_NE(Nebular1::LastMixerResult, 0);
    EXPECT_EQ(Nebular1::SetControlValue(mixer, volume, 3), Nebular1::False);
    EXPECT_EQ(Nebular1::ClearControlValue(mixer, volume, ignored), Nebular1::False);
    EXPECT_EQ(card.writeCount(), 0);
    EXPECT_EQ(card.values(Wave, MixerControlKind::Volume), (std::vector<uint32_t>{32768, 32768}));

    // A record no lookup filled names no control.
    EXPECT_EQ(Nebular1::SetControlValue(mixer, MIXERCONTROL{}, 3), Nebular1::False);
    // A read of an empty record answers -1, as a refused read does.
    EXPECT_EQ(Nebular1::GetControlValue(mixer, MIXERCONTROL{}), -1);
}

}  // namespace
