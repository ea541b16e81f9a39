#pragma once
// MixerPanel: the sound card's mixer panel that every player window carries in its frame `f1`.
// Twelve lines, seven of them shown as strips (Bass, Treble, Master, Wave, Line In, Mic, MIDI)
// with a volume slider, a balance slider, a value box, a percent box and an LED bar, and Mute /
// Unmute options on the strips that are not bass or treble; five more strips (Cd vol, AUX, TAD,
// I25in, Pc spk) are stored hidden. A static "VU Meter" frame and a hidden master-fader group
// with link boxes complete the window description; nothing uses them.
//
// The window builds the panel as a member once `f1` and its LED timer `ctrlled` exist:
//     MixerPanel mixer{f1, ctrlled};
// Load calls mixer.InitMixerPanel() (opens mixer device 0 and reads every line) and later
// mixer.RefreshPercentBoxes(); the window's public GetTheDevice and NoDevice hand over to the
// panel's. Everything else runs from the panel's own events and the `ctrlled` tick. Each window
// has its own panel, with its own mixer handle (never closed) and its own control records; all
// mixer calls go through Nebular1.
#include "comctl/comctl.h"
#include "forms/forms.h"
#include "ledprogress/LedProgress.h"
#include "mixer_lines.h"
#include "system/mixer/mixer_records.h"

#include <array>
#include <cstdint>

class MixerPanel {
public:
    MixerPanel(forms::Frame& f1, forms::Timer& ctrlled);
    MixerPanel(const MixerPanel&) = delete;
    MixerPanel& operator=(const MixerPanel&) = delete;

    // The window's Load: open device 0 and show what the card reports for each line.
    void InitMixerPanel();
    // The window's Load and the volume step: the percent boxes from the level boxes.
    void RefreshPercentBoxes();
    // Reads the line named by `TheControl` (a control key) into Vol and shows Vol / 6553.
    void GetTheDevice(forms::TextBox& TheTextBox, const QString& TheControl);
    // Marks a line without its control: "N/A", a greyed strip, its slider (and, for lines 0 to
    // 9, its options, link box and balance slider) hidden.
    void NoDevice(forms::TextBox& TheTextBox, forms::Frame& VolFrameControl, comctl::Slider& VControl);

    // The line's value box (TXTVol, Text1 .. Text11) and LED bar (lines with one only).
    forms::TextBox& valueBox(int line) const { return *valueBoxes_.at(size_t(line)); }
    LedProgress& ledOf(int line) const;
    // Whether the line's control was found at Load, so that its slider writes to the card.
    bool isAvailable(int line) const { return available_.at(size_t(line)); }

    // Window variables.
    sys::HMIXER hMixer = 0;
    std::array<sys::MIXERCONTROL, mixer_panel::LineCount> LineControls{};
    sys::MIXERCONTROL MuteControl{};
    sys::MIXERCONTROL UnmuteControl{};
    int32_t Vol = 0;
    int32_t LeftValue = 0;
    int32_t RightValue = 0;

    // The strips, in their stored order: within a strip the percent box lies above the value
    // box, and the LED bar above the volume slider; the options box is raised above the volume
    // slider it overlaps.
    forms::ControlArray<forms::Frame> VolFrame;
    forms::ControlArray<forms::TextBox> T0;  // percent boxes, LED lines only
    forms::TextBox TXTVol, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11;
    LedProgress Led0, Led2, Led3, Led5, Led7, Led10, Led11;
    forms::ControlArray<comctl::Slider> VolumeControl;
    forms::ControlArray<comctl::Slider> BalanceControl;
    forms::ControlArray<forms::PictureBox> Picture11;  // lines 0 to 9
    forms::ControlArray<forms::OptionButton> MuteOn;
    forms::ControlArray<forms::OptionButton> MuteOff;
    forms::ControlArray<forms::TextBox> txtvolumecontrol;  // hidden level boxes
    forms::ControlArray<forms::CheckBox> SBMLink;          // hidden link boxes, lines 0 to 9

    // The "VU Meter": nothing in the system updates it.
    forms::Frame Frame1;
    comctl::ProgressBar ProgressBar1, ProgressBar2;
    forms::TextBox VuLeftLevel, VuRightLevel;

    // The master-fader group: stored hidden, never shown, no behaviour.
    forms::Frame MasterFrame;
    comctl::Slider MasterFader;
    forms::CheckBox LinkAll;
    forms::CommandButton ResetBalance;
    forms::Label MasterLabel;

private:
    void setDesignState();
    void bindEvents(forms::Timer& ctrlled);

    void VolumeControl_Scroll(int Index);
    void BalanceControl_Scroll(int Index);
    void MuteOff_Click(int Index);
    void MuteOn_Click(int Index);
    void ctrlled_Timer();
    double ledLevel(int line);

    // The LED step reads every line's level box on every tick, and the text seldom changes: the
    // number last read from a box is kept with the text it was read from.
    struct LevelRead {
        QString text;
        double level = 0;
        bool valid = false;
    };

    std::array<forms::TextBox*, mixer_panel::LineCount> valueBoxes_{};
    std::array<LevelRead, mixer_panel::LineCount> ledLevels_{};
    std::array<LedProgress*, mixer_panel::LineCount> leds_{};
    std::array<bool, mixer_panel::LineCount> available_{};
};
