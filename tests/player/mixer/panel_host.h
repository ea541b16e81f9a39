#pragma once
// A plain window that carries the mixer panel as a player window does: the frame `f1` below the
// face and the LED timer `ctrlled`, with Load making the panel's calls in the player window's
// order (open the panel, switch the LED timer on, fill the percent boxes). The fixture drives the
// clock by hand, records message boxes and puts the in-memory mixer device in place of the card.
#include "MixerPanel.h"
#include "Nebular1.h"
#include "forms/forms.h"
#include "system/mixer/mixer.h"
#include "system/mixer/mixer_testing.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSlider>
#include <gtest/gtest.h>

#include <optional>

// N tells windows apart: every window class has a single instance.
template <int N>
class PanelHost : public forms::Form {
public:
    forms::Frame f1{this, {.left = 0, .top = 4440, .width = 6015, .height = 3375}, QStringLiteral("Frame1")};
    forms::Timer ctrlled{this, 1, true};
    MixerPanel mixer{f1, ctrlled};

    PanelHost() {
        setClientSize(6015, 7815);
        setBackColor(0x404040);
        Load = [this] {
            mixer.InitMixerPanel();
            ctrlled.setEnabled(true);
            mixer.RefreshPercentBoxes();
        };
    }
    // The program never closes a window's mixer; a test lets go of it with the window.
    ~PanelHost() override {
        if (mixer.hMixer) sys::mixerClose(mixer.hMixer);
    }
};
using TestWindow = PanelHost<0>;

class MixerPanelTest : public ::testing::Test {
protected:
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }

    // Loads the window (its Load opens the panel) and lets the LED timer tick once.
    MixerPanel& loadPanel() {
        MixerPanel& panel = forms::the<TestWindow>().mixer;
        clock.advanceTicks(1);
        return panel;
    }

    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
    sys::testing::MemoryMixer card;
};

// What the user does: drags a slider to a value, clicks an option.
inline void userMoves(comctl::Slider& slider, int value) { static_cast<QSlider*>(slider.widget())->setValue(value); }
inline void userClicks(forms::OptionButton& option) { static_cast<QAbstractButton*>(option.widget())->click(); }
