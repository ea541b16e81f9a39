#pragma once
// The start-up window: the program's title, version and tagline over the splash picture, four
// fill bars framing it and a staged status text. Every 400 ms a step moves the bars; the twelfth
// tick loads the router (which opens the next window) and hides the splash, which stays loaded.
// A character key before then unloads the splash and so ends the program.
#include "forms/forms.h"
#include "zzslider/zzSlider.h"

#include <cstdint>

class frmSplash : public forms::Form {
public:
    forms::Label lblProductName{this, {.left = 3720, .top = 480, .width = 0, .height = 0}};
    forms::Label lblVersion{this, {.left = 5520, .top = 720, .width = 2600, .height = 375}};
    forms::Label Label1{this, {.left = 2280, .top = 1080, .width = 0, .height = 0}};
    forms::Label sts{this, {.left = 2400, .top = 4800, .width = 0, .height = 0}};
    zzSlider s1{this, {.left = 360, .top = 480, .width = 6795, .height = 75}};
    zzSlider s3{this, {.left = 360, .top = 5040, .width = 6735, .height = 75}};
    zzSlider s2{this, {.left = 6960, .top = 360, .width = 75, .height = 4935}};
    zzSlider s4{this, {.left = 488, .top = 360, .width = 75, .height = 4935}};
    // Below the client area: out of the mouse's reach, last in the tab order.
    forms::CommandButton cmdHelp{this, {.left = 2400, .top = 8520, .width = 1695, .height = 615}, "Help"};
    forms::Timer Timer1{this, 400, true};

    frmSplash();

    int16_t splashStep() const { return SplashStep; }

private:
    void Form_Load();
    void Form_KeyPress(int& KeyAscii);
    void Timer1_Timer();
    void s1_Change();
    void cmdHelp_Click();

    int16_t SplashStep = 0;
};
