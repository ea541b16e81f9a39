#pragma once
// The mixer panel's twelve lines: what each one looks up on the sound card, where its strip
// lies and which of its controls exist. Indexes are the panel's control-array indexes.
#include "forms/units.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace mixer_panel {

constexpr int LineCount = 12;

enum class Channels { Stereo, Mono };

struct MixerLine {
    int index;
    const char* caption;       // of the strip VolFrame(index)
    const char* toolTip;       // of the strip; empty for the hidden ones
    uint32_t componentType;    // 0 for the microphone, whose level is never looked up
    uint32_t controlType;      // volume, bass or treble; 0 for the microphone
    const char* controlKey;    // names the line for GetTheDevice
    const char* valueBoxName;  // TXTVol, Text1 .. Text11
    Channels channels;
    bool hasLed;             // and so a percent box T0(index)
    uint32_t muteComponent;  // 0 for Treble and Bass, which have no mute options
    bool shownAtStart;
};

extern const std::array<MixerLine, LineCount> MixerLines;

// The order InitMixerPanel looks the lines up in (the microphone, line 3, is left out).
constexpr std::array<int, 11> LookupOrder = {0, 5, 1, 4, 6, 7, 9, 8, 2, 11, 10};
// The seven lines with an LED bar and a percent box, in the order the LED step and
// RefreshPercentBoxes visit them.
constexpr std::array<int, 7> LedLines = {0, 11, 10, 5, 2, 3, 7};

// Lines 0 to 9 have mute options (and a link box); Treble and Bass do not.
constexpr int LastLineWithOptions = 9;

// Where one strip and its controls lie, in twips; the controls inside the strip from its
// top-left corner.
struct StripPlace {
    double left;
    double width;
    double height;
    forms::Rect volumeSlider;
    forms::Rect balanceSlider;
    forms::Rect valueBox;
    forms::Rect percentBox;
    forms::Rect led;
    std::optional<forms::Rect> optionsBox;
};

const StripPlace& stripPlaceOf(int line);

}  // namespace mixer_panel
