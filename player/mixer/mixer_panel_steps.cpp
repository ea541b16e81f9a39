// What the panel does: Load's lookups, the volume and balance steps, the percent boxes, the mute
// options and the LED step.
#include "MixerPanel.h"

#include "Nebular1.h"
#include "com/variant.h"
#include "runtime/numbers.h"
#include "system/mixer/mixer.h"

namespace {

using mixer_panel::Channels;
using mixer_panel::LastLineWithOptions;
using mixer_panel::LedLines;
using mixer_panel::LookupOrder;
using mixer_panel::MixerLines;

constexpr int32_t FullLevel = 65535;
// A value box shows the level over 6553 (not 6553.5), a percent box and an LED over 655.35.
constexpr double ValueBoxDivisor = 6553;
constexpr double PercentDivisor = 655.35;

const QString NotAvailable = QStringLiteral("N/A");

// The number a box holds, read as the platform reads a number from text.
double numberIn(const forms::TextBox& box) {
    bool ok = false;
    const double value = box.Text().trimmed().toDouble(&ok);
    if (!ok) rt::raise(rt::ErrTypeMismatch);
    return value;
}

}  // namespace

void MixerPanel::InitMixerPanel() {
    if (sys::mixerOpen(&hMixer, 0, 0, 0, 0) != 0) {
        forms::MsgBox(QStringLiteral("Couldn't open the mixer please check if a audio mixer is installed then retry."),
                      rt::MsgBoxOkOnly);
        return;
    }
    for (const int L : LookupOrder) {
        const auto& line = MixerLines[size_t(L)];
        if (Nebular1::GetMixerControl(hMixer, line.componentType, line.controlType, LineControls[size_t(L)])) {
            available_[size_t(L)] = true;
            GetTheDevice(valueBox(L), QString::fromLatin1(line.controlKey));
        } else {
            NoDevice(valueBox(L), VolFrame(L), VolumeControl(L));
        }
        // After a failed lookup Vol still holds the previous line's value (0 before the first),
        // and the unavailable line's hidden slider and level box take it.
        if (Vol != -1) {
            txtvolumecontrol(L).setText(rt::CStr(Vol));
            VolumeControl(L).setValue(FullLevel - Vol);
        }
    }
}

void MixerPanel::GetTheDevice(forms::TextBox& TheTextBox, const QString& TheControl) {
    for (const auto& line : MixerLines) {
        if (TheControl == QLatin1String(line.controlKey)) {
            Vol = Nebular1::GetControlValue(hMixer, LineControls[size_t(line.index)]);
            break;
        }
    }
    TheTextBox.setText(rt::CStr(Vol / ValueBoxDivisor));
}

void MixerPanel::NoDevice(forms::TextBox& TheTextBox, forms::Frame& VolFrameControl, comctl::Slider& VControl) {
    TheTextBox.setText(NotAvailable);
    VolFrameControl.setEnabled(false);
    VControl.setValue(0);
    VControl.setVisible(false);
    const int index = VControl.Index();
    if (index <= LastLineWithOptions) {
        Picture11(index).setVisible(false);
        SBMLink(index).setVisible(false);
        BalanceControl(index).setVisible(false);
    }
}

void MixerPanel::VolumeControl_Scroll(int Index) {
    Vol = FullLevel - VolumeControl(Index).Value();
    txtvolumecontrol(Index).setText(rt::CStr(Vol));
    BalanceControl_Scroll(Index);
    RefreshPercentBoxes();
}

void MixerPanel::BalanceControl_Scroll(int Index) {
    const double level = numberIn(txtvolumecontrol(Index));
    const int32_t balance = BalanceControl(Index).Value();
    // Left of centre lowers the right channel, right of centre the left one.
    RightValue = rt::CLng(balance >= 0 ? level * 1 : level * (balance + 100) / 100);
    LeftValue = rt::CLng(balance <= 0 ? level * 1 : level * (100 - balance) / 100);
    if (available_[size_t(Index)]) {
        const sys::MIXERCONTROL& control = LineControls[size_t(Index)];
        if (MixerLines[size_t(Index)].channels == Channels::Stereo)
            Nebular1::SetStereoValue(hMixer, control, LeftValue, RightValue);
        else
            Nebular1::SetControlValue(hMixer, control, rt::CLng(level));
    }
    valueBox(Index).setText(rt::CStr(level / ValueBoxDivisor));
}

void MixerPanel::RefreshPercentBoxes() {
    for (const int line : LedLines) {
        // The Master is not tested for "N/A": its level box holds a number in any case.
        if (line != 0 && valueBox(line).Text() == NotAvailable)
            T0(line).setText(NotAvailable);
        else
            T0(line).setText(rt::CStr(numberIn(txtvolumecontrol(line)) / PercentDivisor));
    }
}

void MixerPanel::MuteOff_Click(int Index) {
    if (Nebular1::GetMixerControl(hMixer, MixerLines[size_t(Index)].muteComponent, sys::MIXERCONTROL_CONTROLTYPE_MUTE,
                                  MuteControl))
        Nebular1::SetControlValue(hMixer, MuteControl, 1);
}

void MixerPanel::MuteOn_Click(int Index) {
    if (Nebular1::GetMixerControl(hMixer, MixerLines[size_t(Index)].muteComponent, sys::MIXERCONTROL_CONTROLTYPE_MUTE,
                                  UnmuteControl)) {
        com::Variant unmute = true;
        Nebular1::ClearControlValue(hMixer, UnmuteControl, unmute);
    }
}

// Every tick, for every LED line: a line whose slider is hidden hides its bar, any other shows
// it at the level in percent. Every assignment is made on every tick, nothing is cached.
void MixerPanel::ctrlled_Timer() {
    for (const int line : LedLines) {
        LedProgress& led = ledOf(line);
        if (!VolumeControl(line).Visible()) {
            led.setVisible(false);
        } else {
            led.setVisible(true);
            led.setValue(rt::CInt(ledLevel(line) / PercentDivisor));
        }
    }
}

double MixerPanel::ledLevel(int line) {
    const QString& text = txtvolumecontrol(line).Text();
    LevelRead& read = ledLevels_[size_t(line)];
    if (!read.valid || read.text != text) {
        read.valid = false;
        read.level = numberIn(txtvolumecontrol(line));  // text that is no number raises as before
        read.text = text;
        read.valid = true;
    }
    return read.level;
}
