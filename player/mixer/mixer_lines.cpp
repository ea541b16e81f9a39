/*
 * Fills the mixer panel's two fixed tables: for each line, what the card is asked for and how its
 * strip looks, and where the strip and its controls lie. Both tables are indexed by line number,
 * so entry i of MixerLines and of StripPlaces describe the same line, and each MixerLine's index
 * equals its position. stripPlaceOf reads the layout through at(), so an index outside 0 to 11
 * throws.
 */
#include "mixer_lines.h"

#include "system/mixer/mixer_records.h"

namespace mixer_panel {

namespace {
constexpr uint32_t Speakers = sys::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
constexpr uint32_t Volume = sys::MIXERCONTROL_CONTROLTYPE_VOLUME;
constexpr auto Stereo = Channels::Stereo;
constexpr auto Mono = Channels::Mono;
}  // namespace

// Fields are in MixerLine order. The five lines with an empty tool tip and shownAtStart false (1,
// 4, 6, 8, 9) are the hidden strips. Treble and Bass look up the speakers line with a tone control
// type and carry no mute component.
const std::array<MixerLine, LineCount> MixerLines = {{
    {0, "Master", "Main volume", Speakers, Volume, "VolCtrl", "TXTVol", Stereo, true, Speakers, true},
    {1, "Cd vol", "", sys::MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, Volume, "CDVol", "Text1", Stereo, false,
     sys::MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, false},
    {2, "Line In", "Line In", sys::MIXERLINE_COMPONENTTYPE_SRC_LINE, Volume, "LineVol", "Text2", Stereo, true,
     sys::MIXERLINE_COMPONENTTYPE_SRC_LINE, true},
    // The microphone's level is never read from or written to the card; only its mute is used.
    {3, "Mic", "Mic Volume", 0, 0, "MICROPHONE", "Text3", Mono, true, sys::MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE,
     true},
    // The first source type (undefined), not the auxiliary one.
    {4, "AUX", "", sys::MIXERLINE_COMPONENTTYPE_SRC_UNDEFINED, Volume, "AUXVol", "Text4", Stereo, false,
     sys::MIXERLINE_COMPONENTTYPE_SRC_UNDEFINED, false},
    {5, "Wave", "Wave Volume", sys::MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, Volume, "WavCtrl", "Text5", Stereo, true,
     sys::MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, true},
    {6, "TAD", "", sys::MIXERLINE_COMPONENTTYPE_SRC_TELEPHONE, Volume, "TELEPHONE", "Text6", Mono, false,
     sys::MIXERLINE_COMPONENTTYPE_SRC_TELEPHONE, false},
    {7, "MIDI", "Midi", sys::MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, Volume, "MIDIVol", "Text7", Stereo, true,
     sys::MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, true},
    {8, "I25in", "", sys::MIXERLINE_COMPONENTTYPE_SRC_DIGITAL, Volume, "I25InVol", "Text8", Stereo, false,
     sys::MIXERLINE_COMPONENTTYPE_SRC_DIGITAL, false},
    {9, "Pc spk", "", sys::MIXERLINE_COMPONENTTYPE_SRC_PCSPEAKER, Volume, "PCSPEAKER", "Text9", Mono, false,
     sys::MIXERLINE_COMPONENTTYPE_SRC_PCSPEAKER, false},
    {10, "Treble", "Treble", Speakers, sys::MIXERCONTROL_CONTROLTYPE_TREBLE, "Treble", "Text10", Mono, true, 0, true},
    {11, " Bass", "Bass", Speakers, sys::MIXERCONTROL_CONTROLTYPE_BASS, "Bass", "Text11", Mono, true, 0, true},
}};

namespace {

// Treble and Bass strips are 120 twips shorter than the others, and their balance sliders sit 120
// lower.
constexpr double StripWidth = 705;
constexpr double StripHeight = 3285;
constexpr double ToneStripHeight = 3165;  // Treble and Bass
// Shared by every source strip; Master's options box sits 30 twips further left, at 360.
constexpr forms::Rect OptionsBox{390, 2640, 240, 330};

// A source strip as the visible ones lie; the hidden strips take this layout too, beneath the
// "VU Meter" frame, where nothing ever shows them.
StripPlace sourceStrip(double left, double sliderLeft, double balanceLeft, double valueTop) {
    // Only the strip's left and three offsets vary. For example, sourceStrip(2880, 45, 45, 225)
    // for Line In puts the slider at (45, 510), the balance slider at (45, 3000) and the value box
    // at (90, 225).
    return {left,
            StripWidth,
            StripHeight,
            {sliderLeft, 510, 510, 2310},
            {balanceLeft, 3000, 600, 225},
            {90, valueTop, 555, 285},
            {90, 240, 555, 285},
            {360, 600, 255, 2040},
            OptionsBox};
}

constexpr double HiddenStripLeft = 5040;

// Visible strips from left to right: Bass 0, Treble 720, Master 1455, Wave 2160, Line In 2880, Mic
// 3600, MIDI 4320, each 705 wide.
const std::array<StripPlace, LineCount> StripPlaces = {{
    // 0 Master
    {1455,
     StripWidth,
     StripHeight,
     {0, 480, 510, 2355},
     {45, 3000, 600, 225},
     {90, 225, 555, 285},
     {45, 235, 615, 285},
     {360, 615, 255, 2040},
     forms::Rect{360, 2640, 240, 330}},
    sourceStrip(HiddenStripLeft, 60, 0, 240),  // 1 Cd vol
    sourceStrip(2880, 45, 45, 225),            // 2 Line In
    sourceStrip(3600, 30, 45, 225),            // 3 Mic
    sourceStrip(HiddenStripLeft, 60, 0, 240),  // 4 AUX
    sourceStrip(2160, 60, 0, 240),             // 5 Wave
    sourceStrip(HiddenStripLeft, 60, 0, 240),  // 6 TAD
    sourceStrip(4320, 0, 45, 225),             // 7 MIDI
    sourceStrip(HiddenStripLeft, 60, 0, 240),  // 8 I25in
    sourceStrip(HiddenStripLeft, 60, 0, 240),  // 9 Pc spk
    // 10 Treble
    {720,
     StripWidth,
     ToneStripHeight,
     {45, 510, 510, 2610},
     {45, 3120, 600, 225},
     {120, 240, 555, 285},
     {45, 240, 615, 285},
     {360, 600, 255, 2415},
     std::nullopt},
    // 11 Bass
    {0,
     StripWidth,
     ToneStripHeight,
     {0, 510, 510, 2610},
     {90, 3120, 600, 225},
     {90, 225, 555, 285},
     {45, 240, 615, 285},
     {360, 600, 255, 2415},
     std::nullopt},
}};

}  // namespace

const StripPlace& stripPlaceOf(int line) { return StripPlaces.at(size_t(line)); }

}  // namespace mixer_panel
