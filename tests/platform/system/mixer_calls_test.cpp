// The mixer calls over the in-memory device: lookups, values, and every refusal.
#include "mixer_test_helpers.h"
#include "system/mixer/mixer.h"
#include "system/mixer/mixer_testing.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace sys;
using namespace mixer_test;
using Kind = MixerControlKind;

// device is built with the fixture, before SetUp runs, so mixerOpen in SetUp reaches the in-memory
// device. TearDown closes the handle while device still exists, and each test starts from the
// device's fresh state.
class MixerCalls : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NOERROR); }
    void TearDown() override { mixerClose(mixer); }

    // Looks up a control through findControl. A failed lookup is recorded without stopping the
    // test, and the zero-initialized record is returned.
    MIXERCONTROL control(uint32_t componentType, uint32_t controlType) {
        MIXERCONTROL c{};
        EXPECT_EQ(findControl(mixer, componentType, controlType, c), MMSYSERR_NOERROR);
        return c;
    }

    sys::testing::MemoryMixer device;
    HMIXER mixer = 0;
};

TEST_F(MixerCalls, EveryLineOfThePanelHasItsControl) {
    struct Case {
        uint32_t componentType;
        uint32_t controlType;
        uint32_t channels;
    };
    // Each row names a line by component type, a control kind on that line, and the channel count
    // the line reads with.
    const Case cases[] = {
        {4, MIXERCONTROL_CONTROLTYPE_VOLUME, 2},    {4101, MIXERCONTROL_CONTROLTYPE_VOLUME, 2},
        {4098, MIXERCONTROL_CONTROLTYPE_VOLUME, 2}, {4096, MIXERCONTROL_CONTROLTYPE_VOLUME, 2},
        {4104, MIXERCONTROL_CONTROLTYPE_VOLUME, 2}, {4102, MIXERCONTROL_CONTROLTYPE_VOLUME, 1},
        {4100, MIXERCONTROL_CONTROLTYPE_VOLUME, 2}, {4097, MIXERCONTROL_CONTROLTYPE_VOLUME, 2},
        {4103, MIXERCONTROL_CONTROLTYPE_VOLUME, 1}, {4, MIXERCONTROL_CONTROLTYPE_TREBLE, 1},
        {4, MIXERCONTROL_CONTROLTYPE_BASS, 1},      {4099, MIXERCONTROL_CONTROLTYPE_MUTE, 1},
        {4, MIXERCONTROL_CONTROLTYPE_MUTE, 1},      {4103, MIXERCONTROL_CONTROLTYPE_MUTE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.componentType << " / " << std::hex << c.controlType);
        MIXERLINE line{};
        line.cbStruct = sizeof line;
        line.dwComponentType = c.componentType;
        ASSERT_EQ(mixerGetLineInfoA(mixer, &line, MIXER_GETLINEINFOF_COMPONENTTYPE), MMSYSERR_NOERROR);
        EXPECT_EQ(line.dwComponentType, c.componentType);
        // The records coming back carry a fixed cbStruct: 168 for a line and, below, 148 for a
        // control.
        EXPECT_EQ(line.cbStruct, 168u);
        const MIXERCONTROL found = control(c.componentType, c.controlType);
        EXPECT_EQ(found.cbStruct, 148u);
        EXPECT_EQ(found.dwControlType, c.controlType);
        EXPECT_EQ(found.cMultipleItems, 0u);
        // Mute is an on/off control with maximum 1; volume, treble and bass share the 0 to 65535
        // range.
        EXPECT_EQ(found.Bounds.dwMaximum, c.controlType == MIXERCONTROL_CONTROLTYPE_MUTE ? 1u : 65535u);
        // A read with the row's channel count must return that many values; mute rows are not read
        // here.
        if (c.controlType != MIXERCONTROL_CONTROLTYPE_MUTE) {
            EXPECT_EQ(getValues(mixer, found, c.channels).size(), c.channels);
        }
    }
}

TEST_F(MixerCalls, ControlsOfDifferentLinesAreDistinct) {
    const MIXERCONTROL master = control(4, MIXERCONTROL_CONTROLTYPE_VOLUME);
    const MIXERCONTROL wave = control(4104, MIXERCONTROL_CONTROLTYPE_VOLUME);
    const MIXERCONTROL bass = control(4, MIXERCONTROL_CONTROLTYPE_BASS);
    EXPECT_NE(master.dwControlID, wave.dwControlID);
    EXPECT_NE(master.dwControlID, bass.dwControlID);

    ASSERT_EQ(setValues(mixer, wave, {1234}), MMSYSERR_NOERROR);
    // One value written to a two-channel line sets both sides. Other lines and controls keep the
    // device's starting 32768.
    EXPECT_EQ(device.values(4104, Kind::Volume), (std::vector<uint32_t>{1234, 1234}));
    EXPECT_EQ(device.values(4, Kind::Volume), (std::vector<uint32_t>{32768, 32768}));
    EXPECT_EQ(device.values(4, Kind::Bass), (std::vector<uint32_t>{32768}));
}

TEST_F(MixerCalls, StereoWriteSetsEachSideAndOneChannelReadsTheLouder) {
    const MIXERCONTROL master = control(4, MIXERCONTROL_CONTROLTYPE_VOLUME);
    ASSERT_EQ(setValues(mixer, master, {30000, 65535}), MMSYSERR_NOERROR);
    EXPECT_EQ(device.values(4, Kind::Volume), (std::vector<uint32_t>{30000, 65535}));
    EXPECT_EQ(getValues(mixer, master, 2), (std::vector<uint32_t>{30000, 65535}));
    // A one-channel read answers the larger side: max(30000, 65535) = 65535.
    EXPECT_EQ(getValues(mixer, master, 1), (std::vector<uint32_t>{65535}));

    ASSERT_EQ(setValues(mixer, master, {20000}), MMSYSERR_NOERROR);  // one channel: all alike
    EXPECT_EQ(getValues(mixer, master, 2), (std::vector<uint32_t>{20000, 20000}));
}

TEST_F(MixerCalls, MuteRoundTrip) {
    const MIXERCONTROL mute = control(4099, MIXERCONTROL_CONTROLTYPE_MUTE);
    ASSERT_EQ(setValues(mixer, mute, {1}), MMSYSERR_NOERROR);
    EXPECT_EQ(getValues(mixer, mute, 1), (std::vector<uint32_t>{1}));
    EXPECT_EQ(device.values(4, Kind::Mute), (std::vector<uint32_t>{0})) << "only the microphone";
    ASSERT_EQ(setValues(mixer, mute, {0}), MMSYSERR_NOERROR);
    EXPECT_EQ(getValues(mixer, mute, 1), (std::vector<uint32_t>{0}));
    ASSERT_EQ(setValues(mixer, mute, {0xFFFFFFFF}), MMSYSERR_NOERROR);  // True of -1 mutes too
    // Any nonzero value is stored as 1.
    EXPECT_EQ(device.values(4099, Kind::Mute), (std::vector<uint32_t>{1}));
}

// Two opens give different handles onto the same device state. A control ID found through the
// first handle works through the second.
TEST_F(MixerCalls, EveryHandleSeesTheSameDevice) {
    HMIXER second = 0;
    ASSERT_EQ(mixerOpen(&second, 0, 0, 0, 0), MMSYSERR_NOERROR);
    EXPECT_NE(second, mixer);
    const MIXERCONTROL viaFirst = control(4104, MIXERCONTROL_CONTROLTYPE_VOLUME);
    ASSERT_EQ(setValues(mixer, viaFirst, {111, 222}), MMSYSERR_NOERROR);
    EXPECT_EQ(getValues(second, viaFirst, 2), (std::vector<uint32_t>{111, 222}));
    mixerClose(second);
}

TEST_F(MixerCalls, MissingLinesAndControlsAreReportedAndLeaveRecordsAlone) {
    // Removes one line and one control from the device, so lookups of them must fail.
    device.removeLine(4101);
    device.removeControl(4, Kind::Bass);

    MIXERLINE line{};
    // The record is filled with 0x77 so that any byte a failed call writes would show in the
    // memcmp against before.
    std::memset(&line, 0x77, sizeof line);
    line.cbStruct = sizeof line;
    line.dwComponentType = 4101;
    const MIXERLINE before = line;
    EXPECT_EQ(mixerGetLineInfoA(mixer, &line, MIXER_GETLINEINFOF_COMPONENTTYPE), MIXERR_INVALLINE);
    EXPECT_EQ(std::memcmp(&line, &before, sizeof line), 0);
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_SRC_AUXILIARY;  // not on this device either
    EXPECT_EQ(mixerGetLineInfoA(mixer, &line, MIXER_GETLINEINFOF_COMPONENTTYPE), MIXERR_INVALLINE);

    MIXERCONTROL bass{};
    EXPECT_EQ(findControl(mixer, 4, MIXERCONTROL_CONTROLTYPE_BASS, bass), MIXERR_INVALCONTROL);
    // An unknown control type is refused with the same error as a removed control.
    EXPECT_EQ(findControl(mixer, 4, 0x12345678, bass), MIXERR_INVALCONTROL);
}

TEST_F(MixerCalls, LineControlRequestsAreChecked) {
    MIXERLINE line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = 4;
    ASSERT_EQ(mixerGetLineInfoA(mixer, &line, MIXER_GETLINEINFOF_COMPONENTTYPE), MMSYSERR_NOERROR);

    // block holds exactly one MIXERCONTROL. small's 100 bytes cannot hold a whole control record.
    Block block(sizeof(MIXERCONTROL));
    Block small(100);
    MIXERLINECONTROLS good{};
    good.cbStruct = sizeof good;
    good.dwLineID = line.dwLineID;
    good.dwControlType = MIXERCONTROL_CONTROLTYPE_VOLUME;
    good.cControls = 1;
    good.cbmxctrl = sizeof(MIXERCONTROL);
    good.pamxctrl = block.address;

    struct Case {
        const char* what;
        void (*spoil)(MIXERLINECONTROLS&, const Block&);
        uint32_t flags;
        MMRESULT expected;
    };
    // Each case changes one field of a copy of good, or adds an unknown flag bit, and names the
    // error expected. The flags value 2 is the same query that succeeds with good at the end.
    const Case cases[] = {
        {"record size", [](MIXERLINECONTROLS& r, const Block&) { r.cbStruct = 20; }, 2, MMSYSERR_INVALPARAM},
        {"control size", [](MIXERLINECONTROLS& r, const Block&) { r.cbmxctrl = 100; }, 2, MMSYSERR_INVALPARAM},
        {"no buffer", [](MIXERLINECONTROLS& r, const Block&) { r.pamxctrl = 0; }, 2, MMSYSERR_INVALPARAM},
        {"small buffer", [](MIXERLINECONTROLS& r, const Block& s) { r.pamxctrl = s.address; }, 2, MMSYSERR_INVALPARAM},
        {"unknown line", [](MIXERLINECONTROLS& r, const Block&) { r.dwLineID = 0x00630000; }, 2, MIXERR_INVALLINE},
        {"unknown flag", [](MIXERLINECONTROLS&, const Block&) {}, 0x00000F00 | 2, MMSYSERR_INVALFLAG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MIXERLINECONTROLS request = good;
        c.spoil(request, small);
        EXPECT_EQ(mixerGetLineControlsA(mixer, &request, c.flags), c.expected);
        // Both buffers start zeroed, so a nonzero first word would mean a refused call wrote into
        // them.
        EXPECT_EQ(block.at(0), 0u) << "nothing may be written";
        EXPECT_EQ(small.at(0), 0u);
    }
    EXPECT_EQ(mixerGetLineControlsA(mixer, nullptr, 2), MMSYSERR_INVALPARAM);
    EXPECT_EQ(mixerGetLineControlsA(mixer, &good, 2), MMSYSERR_NOERROR);
    // The successful query fills the control record, whose first word, cbStruct, is 148.
    EXPECT_EQ(block.at(0), 148u);
}

TEST_F(MixerCalls, BadDetailRequestsWriteNothing) {
    const MIXERCONTROL master = control(4, MIXERCONTROL_CONTROLTYPE_VOLUME);
    // A handle opened and closed at once serves as the stale handle.
    HMIXER stale = 0;
    ASSERT_EQ(mixerOpen(&stale, 0, 0, 0, 0), MMSYSERR_NOERROR);
    ASSERT_EQ(mixerClose(stale), MMSYSERR_NOERROR);

    Block values(8);
    values.put(0, 1000);
    values.put(1, 2000);
    Block tooSmall(4);
    tooSmall.put(0, 1000);

    struct Case {
        const char* what;
        // handle picks which handle a case calls with, and spoil changes one field of the request.
        // Both are plain function pointers, so the lambdas capture nothing.
        HMIXER (*handle)(HMIXER good, HMIXER stale);
        void (*spoil)(MIXERCONTROLDETAILS&, const Block& tooSmall);
        uint32_t flags;
        MMRESULT expected;
    };
    auto same = [](HMIXER good, HMIXER) { return good; };
    auto none = [](MIXERCONTROLDETAILS&, const Block&) {};
    const Case cases[] = {
        {"null handle", [](HMIXER, HMIXER) { return HMIXER(0); }, none, 0, MMSYSERR_INVALHANDLE},
        {"stale handle", [](HMIXER, HMIXER s) { return s; }, none, 0, MMSYSERR_INVALHANDLE},
        {"record size", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.cbStruct = 16; }, 0, MMSYSERR_INVALPARAM},
        {"unknown control", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.dwControlID = 0xBAD0; }, 0,
         MIXERR_INVALCONTROL},
        {"control id 0", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.dwControlID = 0; }, 0, MIXERR_INVALCONTROL},
        {"buffer too small", same, [](MIXERCONTROLDETAILS& d, const Block& s) { d.paDetails = s.address; }, 0,
         MMSYSERR_INVALPARAM},
        {"no buffer", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.paDetails = 0; }, 0, MMSYSERR_INVALPARAM},
        {"detail size", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.cbDetails = 2; }, 0, MMSYSERR_INVALPARAM},
        {"three channels", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.cChannels = 3; }, 0, MMSYSERR_INVALPARAM},
        {"no channel", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.cChannels = 0; }, 0, MMSYSERR_INVALPARAM},
        {"multiple items", same, [](MIXERCONTROLDETAILS& d, const Block&) { d.cMultipleItems = 4; }, 0,
         MMSYSERR_INVALPARAM},
        {"unknown flag", same, none, 0x00000100, MMSYSERR_INVALFLAG},
        {"other object kind", same, none, 0x10000000, MMSYSERR_INVALFLAG},
        {"list text query", same, none, 1, MMSYSERR_NOTSUPPORTED},
    };
    // The device's write count must not move across all the cases: no refused set may reach the
    // device.
    const int writesBefore = device.writeCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // detailsFor builds a valid two-channel request over values, which the case then spoils.
        // Each case is tried through both set and get with the same expected error.
        MIXERCONTROLDETAILS d = detailsFor(master, 2, values);
        c.spoil(d, tooSmall);
        const MIXERCONTROLDETAILS before = d;
        EXPECT_EQ(mixerSetControlDetails(c.handle(mixer, stale), &d, c.flags), c.expected);
        EXPECT_EQ(mixerGetControlDetailsA(c.handle(mixer, stale), &d, c.flags), c.expected);
        // Neither call may alter the request record, values' 1000 and 2000, or tooSmall's 1000.
        EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
        EXPECT_EQ(values.at(0), 1000u);
        EXPECT_EQ(values.at(1), 2000u);
        EXPECT_EQ(tooSmall.at(0), 1000u);
    }
    EXPECT_EQ(device.writeCount(), writesBefore);
    // Master keeps its starting 32768 on both sides.
    EXPECT_EQ(device.values(4, Kind::Volume), (std::vector<uint32_t>{32768, 32768}));
    // A null details pointer is refused as a bad parameter.
    EXPECT_EQ(mixerGetControlDetailsA(mixer, nullptr, 0), MMSYSERR_INVALPARAM);
}

TEST_F(MixerCalls, LevelsAboveTheMaximumAreRefused) {
    const MIXERCONTROL master = control(4, MIXERCONTROL_CONTROLTYPE_VOLUME);
    // 65536 is one above the 65535 maximum. The whole write is refused, so the valid 30000 is not
    // applied either and both sides stay at 32768.
    EXPECT_EQ(setValues(mixer, master, {30000, 65536}), MIXERR_INVALVALUE);
    EXPECT_EQ(device.values(4, Kind::Volume), (std::vector<uint32_t>{32768, 32768}));
}

TEST_F(MixerCalls, ARejectingControlFailsAndLeavesTheBufferAlone) {
    const MIXERCONTROL wave = control(4104, MIXERCONTROL_CONTROLTYPE_VOLUME);
    // A rejecting control makes the device fail both reads and writes. Each call answers
    // MMSYSERR_ERROR and leaves the buffer and the stored values as they were.
    device.setRejecting(4104, Kind::Volume, true);
    Block block(4);
    block.put(0, 4321);
    auto d = detailsFor(wave, 1, block);
    EXPECT_EQ(mixerGetControlDetailsA(mixer, &d, 0), MMSYSERR_ERROR);
    EXPECT_EQ(block.at(0), 4321u);
    EXPECT_EQ(mixerSetControlDetails(mixer, &d, 0), MMSYSERR_ERROR);
    EXPECT_EQ(device.values(4104, Kind::Volume), (std::vector<uint32_t>{32768, 32768}));
}

TEST_F(MixerCalls, HandleTakesTheObjectFlagOrNone) {
    MIXERLINE line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = 4;
    // The query works both with MIXER_OBJECTF_HMIXER added to flags 3 and with flags 3 alone.
    EXPECT_EQ(mixerGetLineInfoA(mixer, &line, MIXER_OBJECTF_HMIXER | 3), MMSYSERR_NOERROR);
    line.cbStruct = 100;
    // A wrong cbStruct is refused before the record is touched, so dwComponentType keeps 4.
    EXPECT_EQ(mixerGetLineInfoA(mixer, &line, 3), MMSYSERR_INVALPARAM);
    EXPECT_EQ(line.dwComponentType, 4u);
    EXPECT_EQ(mixerGetLineInfoA(mixer, nullptr, 3), MMSYSERR_INVALPARAM);
    // Handle 0 is reported as a bad handle rather than a bad parameter.
    EXPECT_EQ(mixerGetLineInfoA(0, &line, 3), MMSYSERR_INVALHANDLE);
}

TEST(MixerOpen, FailsWithoutADeviceAndLeavesTheHandleAlone) {
    sys::testing::MemoryMixer device;
    // With the device absent, mixerOpen fails without writing the out-parameter, which keeps
    // 0xABCD.
    device.setPresent(false);
    HMIXER mixer = 0xABCD;
    EXPECT_NE(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(mixer, 0xABCDu);

    device.setPresent(true);
    // Only device 0 opens. An unsupported flags value and a null out-pointer are refused too, and
    // each refusal leaves the handle untouched.
    EXPECT_EQ(mixerOpen(&mixer, 1, 0, 0, 0), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(mixerOpen(&mixer, 0, 0x1234, 0, 0x00030000), MMSYSERR_INVALFLAG);
    EXPECT_EQ(mixerOpen(nullptr, 0, 0, 0, 0), MMSYSERR_INVALPARAM);
    EXPECT_EQ(mixer, 0xABCDu);
    // 0xABCD was never handed out by mixerOpen, so closing it is refused.
    EXPECT_EQ(mixerClose(0xABCD), MMSYSERR_INVALHANDLE);
}

}  // namespace
