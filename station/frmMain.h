#pragma once
// The About window: the program's title and version in red on black while white snow falls
// over them, piles up on the letters, on itself and on the bottom edge, and stays. The user can
// draw red strokes into it with the mouse; the green link opens the forum in the browser.
//
// Half a second after Load the timer starts the snow loop, DrawSnow, which holds its handler
// until the window closes and gives the run time its turn once per frame, about a hundred
// times a second. Closing the window ends the loop after the frame it arrives in.
#include "forms/forms.h"
#include "frame_pacer.h"

#include <cstdint>
#include <random>

class frmMain : public forms::Form {
public:
    forms::Timer Timer1{this, 500, false};
    forms::Label Label2{this, {.left = 1200, .top = 4200, .width = 8295, .height = 495}};
    forms::Label Label1{this, {.left = 0, .top = 4800, .width = 11295, .height = 735}};
    forms::Label Label3{this, {.left = 600, .top = 5400, .width = 10455, .height = 615}};

    frmMain();

    void DrawSnow();
    void newParticle(int16_t& i);

private:
    void Form_Load();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseUp(int Button, int Shift, double X, double Y);
    void Timer1_Timer();
    void Label3_Click();

    void Randomize();
    float Rnd();

    bool Running = false;
    bool PenDown = false;
    float PenX = 0;
    float PenY = 0;

    std::mt19937 generator_;
    FramePacer pacer_;
};
