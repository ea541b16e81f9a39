/*
 * Defines the handle and result types, the published result, component-type, control-type and flag
 * constants, and the records that the mixer calls read and write in the caller's memory. The
 * records are packed to byte alignment so that every field sits at its published offset, and the
 * static_asserts at the end pin each size. Addresses inside records are 32-bit MemAddress values,
 * not native pointers, so a record keeps its size on a 64-bit build.
 */
#pragma once
// The published mixer records in their ANSI layouts, byte for byte, with the constants the
// mixer calls take and return. Addresses inside records are 32-bit block addresses
// (system/mixer/global_memory.h).
#include "system/mixer/global_memory.h"

#include <cstdint>

namespace sys {

using HMIXER = uint32_t;
using MMRESULT = uint32_t;

// Results.
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_NOMEM = 7;
constexpr MMRESULT MMSYSERR_NOTSUPPORTED = 8;
constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT MIXERR_INVALLINE = 1024;
constexpr MMRESULT MIXERR_INVALCONTROL = 1025;
constexpr MMRESULT MIXERR_INVALVALUE = 1026;

// Component types: destinations count from 0, sources from 0x1000.
constexpr uint32_t MIXERLINE_COMPONENTTYPE_DST_SPEAKERS = 4;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_UNDEFINED = 0x1000;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_DIGITAL = 0x1001;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_LINE = 0x1002;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE = 0x1003;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER = 0x1004;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC = 0x1005;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_TELEPHONE = 0x1006;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_PCSPEAKER = 0x1007;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT = 0x1008;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_AUXILIARY = 0x1009;

// Control types.
constexpr uint32_t MIXERCONTROL_CONTROLTYPE_VOLUME = 0x50030001;
constexpr uint32_t MIXERCONTROL_CONTROLTYPE_BASS = 0x50030002;
constexpr uint32_t MIXERCONTROL_CONTROLTYPE_TREBLE = 0x50030003;
constexpr uint32_t MIXERCONTROL_CONTROLTYPE_MUTE = 0x20010002;

constexpr uint32_t MIXERCONTROL_CONTROLF_UNIFORM = 0x00000001;

constexpr uint32_t MIXERLINE_LINEF_ACTIVE = 0x00000001;
constexpr uint32_t MIXERLINE_LINEF_SOURCE = 0x80000000;

// Flags of the calls: the low four bits choose the query, the high bits the handle's kind.
constexpr uint32_t MIXER_GETLINEINFOF_COMPONENTTYPE = 3;
constexpr uint32_t MIXER_GETLINECONTROLSF_ONEBYTYPE = 2;
constexpr uint32_t MIXER_GETCONTROLDETAILSF_VALUE = 0;
constexpr uint32_t MIXER_SETCONTROLDETAILSF_VALUE = 0;
constexpr uint32_t MIXER_OBJECTF_HANDLE = 0x80000000;
constexpr uint32_t MIXER_OBJECTF_HMIXER = 0x80000000;  // handle | mixer
constexpr uint32_t MIXER_OBJECTF_MIXER = 0x00000000;

#pragma pack(push, 1)

// 168 bytes: ten 32-bit fields (40), the two names (16 + 64) and the 48-byte Target block (4 + 4 +
// 2 + 2 + 4 + 32).
struct MIXERLINE {
    uint32_t cbStruct;
    uint32_t dwDestination;
    uint32_t dwSource;
    uint32_t dwLineID;
    uint32_t fdwLine;
    uint32_t dwUser;
    uint32_t dwComponentType;
    uint32_t cChannels;
    uint32_t cConnections;
    uint32_t cControls;
    char szShortName[16];
    char szName[64];
    struct {
        uint32_t dwType;
        uint32_t dwDeviceID;
        uint16_t wMid;
        uint16_t wPid;
        uint32_t vDriverVersion;
        char szPname[32];
    } Target;
};

struct MIXERCONTROL {
    uint32_t cbStruct;
    uint32_t dwControlID;
    uint32_t dwControlType;
    uint32_t fdwControl;
    uint32_t cMultipleItems;
    char szShortName[16];
    char szName[64];
    // The signed and unsigned bounds overlay the same eight bytes, and dwReserved pads the union
    // to 24 bytes, so the record is 20 + 16 + 64 + 24 + 24 = 148 bytes whichever view the control
    // type uses.
    union {
        struct {
            int32_t lMinimum;
            int32_t lMaximum;
        };
        struct {
            uint32_t dwMinimum;
            uint32_t dwMaximum;
        };
        uint32_t dwReserved[6];
    } Bounds;
    // cSteps and cbCustomData share the first four bytes, and dwReserved fixes the union at 24
    // bytes.
    union {
        uint32_t cSteps;
        uint32_t cbCustomData;
        uint32_t dwReserved[6];
    } Metrics;
};

struct MIXERLINECONTROLS {
    uint32_t cbStruct;
    uint32_t dwLineID;
    // One field serves as the control id or the control type, depending on the query flag;
    // MIXER_GETLINECONTROLSF_ONEBYTYPE reads it as a type.
    union {
        uint32_t dwControlID;
        uint32_t dwControlType;
    };
    uint32_t cControls;
    uint32_t cbmxctrl;
    MemAddress pamxctrl;  // block address of cControls records of cbmxctrl bytes each
};

struct MIXERCONTROLDETAILS {
    uint32_t cbStruct;
    uint32_t dwControlID;
    uint32_t cChannels;
    union {
        uint32_t hwndOwner;
        uint32_t cMultipleItems;
    };
    // The size of one value, for example 4 for MIXERCONTROLDETAILS_UNSIGNED, so paDetails spans
    // cChannels * cbDetails bytes.
    uint32_t cbDetails;
    MemAddress paDetails;  // block address of cChannels values of cbDetails bytes each
};

struct MIXERCONTROLDETAILS_UNSIGNED {
    uint32_t dwValue;
};

struct MIXERCONTROLDETAILS_BOOLEAN {
    int32_t fValue;
};

#pragma pack(pop)

static_assert(sizeof(MIXERLINE) == 168);
static_assert(sizeof(MIXERCONTROL) == 148);
// Six 32-bit fields, the last a 32-bit block address, give 24 bytes.
static_assert(sizeof(MIXERLINECONTROLS) == 24);
static_assert(sizeof(MIXERCONTROLDETAILS) == 24);
static_assert(sizeof(MIXERCONTROLDETAILS_UNSIGNED) == 4);

}  // namespace sys
