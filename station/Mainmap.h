#pragma once
// The region chooser: a borderless window cut to the outline of the land on its map. A click on
// a region tests the machine's connection and opens that region's station window (offline it
// says so and comes back). "MP3" opens the MP3 window, "EXIT" ends the program. The map itself
// is the handle by which the window is dragged, with any mouse button.
#include "comctl/kestrel_button.h"
#include "forms/forms.h"
#include "runtime/handles.h"

#include <cstdint>

class Mainmap : public forms::Form {
public:
    comctl::KestrelButton KestrelButton1{this, {.left = 2280, .top = 0, .width = 1335, .height = 375}};
    comctl::KestrelButton KestrelButton2{this, {.left = 5160, .top = 0, .width = 1335, .height = 375}};
    // The region hot spots: where two overlap, the earlier takes the click.
    forms::Label kal{this, {.left = 2040, .top = 1080, .width = 1575, .height = 2535}};
    forms::Label Tn3{this, {.left = 3120, .top = 4320, .width = 615, .height = 1215}};
    forms::Label Tn2{this, {.left = 3000, .top = 3840, .width = 1215, .height = 375}};
    forms::Label Tn1{this, {.left = 3600, .top = 2880, .width = 1455, .height = 2535}};
    forms::Label Andrha{this, {.left = 3600, .top = 120, .width = 3375, .height = 2655}};
    forms::Label Kll{this, {.left = 2160, .top = 3240, .width = 1095, .height = 2535}};

    Mainmap();

    // Whether the machine has a connection at all (a local question, answered at once).
    bool CheckInternetConnection();

private:
    void ShapeWindow(rt::Hwnd& hWnd);
    template <class RegionWindow>
    void OpenRegion();

    void Form_Load();
    void Form_Click();
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseUp(int Button, int Shift, double X, double Y);
    void Andrha_Click();
    void kal_Click();
    void Kll_Click();
    void Tn1_Click();
    void KestrelButton1_Click();
    void KestrelButton2_Click();

    bool Dragging = false;
    int16_t GrabX = 0;
    int16_t GrabY = 0;
};
