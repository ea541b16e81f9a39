/*
 * Drives the region chooser. The constructor sets the borderless window's look, loads the two
 * button designs and binds every event, and Form_Load then cuts the window to MainmapOutline. Each
 * hot spot goes through OpenRegion, which hides the chooser, asks the system whether a connection
 * exists, and then either shows that region's window or reports the failure and shows the chooser
 * again. The three mouse handlers share Dragging and the grab point to move the window.
 */
#include "Mainmap.h"

#include "Afm.h"
#include "Malfm.h"
#include "Tafm.h"
#include "kanna.h"
#include "mainmap_outline.h"
#include "navigation.h"
#include "runtime/end.h"
#include "runtime/numbers.h"
#include "runtime/program.h"
#include "system/network/connectivity.h"
#include "system/regions/regions.h"

#include <QFont>

namespace {

// The stored settings of the chooser's two buttons.
com::PropertyBag buttonDesign(const QString& caption) {
    // Both buttons share this font and these colours; only the caption differs.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    return {{"tx", caption},
            {"font", font},
            {"bcol", com::Variant::fromColor(0xFFFFFF)},
            {"fcol", com::Variant::fromColor(0)},
            {"fcolo", com::Variant::fromColor(0)},
            {"enab", true},
            {"btype", int32_t(8)},
            {"bstyle", int32_t(0)},
            {"coltype", int32_t(2)},
            {"align", int32_t(1)}};
}

}  // namespace

Mainmap::Mainmap() {
    setCaption(rt::appTitle());
    setBorderStyle(forms::BorderNone);
    setStartUpPosition(forms::StartCenterScreen);
    setClientSize(7935, 6435);
    setBackColor(0xFFFF80);
    setPicture(forms::LoadPicture(rt::appPath() + "/img/mainmap.png"));

    KestrelButton1.load(buttonDesign("MP3"));
    KestrelButton2.load(buttonDesign("EXIT"));
    // Transparent hot spots let the map picture show through while still taking clicks.
    for (forms::Label* spot : {&kal, &Tn3, &Tn2, &Tn1, &Andrha, &Kll}) spot->setBackStyle(forms::BackTransparent);

    Load = [this] { Form_Load(); };
    Click = [this] { Form_Click(); };
    MouseDown = [this](int Button, int Shift, double X, double Y) { Form_MouseDown(Button, Shift, X, Y); };
    MouseMove = [this](int Button, int Shift, double X, double Y) { Form_MouseMove(Button, Shift, X, Y); };
    MouseUp = [this](int Button, int Shift, double X, double Y) { Form_MouseUp(Button, Shift, X, Y); };
    Andrha.Click = [this] { Andrha_Click(); };
    kal.Click = [this] { kal_Click(); };
    Kll.Click = [this] { Kll_Click(); };
    Tn1.Click = [this] { Tn1_Click(); };
    // Tn2 and Tn3 share Tn1's handler, so all three spots open the Tamil window.
    Tn2.Click = [this] { Tn1_Click(); };
    Tn3.Click = [this] { Tn1_Click(); };
    KestrelButton1.Click = [this] { KestrelButton1_Click(); };
    KestrelButton2.Click = [this] { KestrelButton2_Click(); };
}

bool Mainmap::CheckInternetConnection() {
    uint32_t flags = 0;
    char connectionName[255] = {};
    // Only a return of exactly 1 counts as connected; the flags and the connection name are filled
    // in but not read.
    return sys::InternetGetConnectedStateEx(&flags, connectionName, 254, 0) == 1;
}

// The system owns the region once the window has it, so it is never deleted here.
void Mainmap::ShapeWindow(rt::Hwnd& hWnd) {
    const sys::HRGN outline =
        sys::CreatePolygonRgn(MainmapOutline.data(), int32_t(MainmapOutline.size()), sys::ALTERNATE);
    // The last argument asks the system to redraw the window in its new shape.
    sys::SetWindowRgn(hWnd, outline, 1);
}

void Mainmap::Form_Load() {
    Dragging = false;
    rt::Hwnd handle = hWnd();
    ShapeWindow(handle);
}

template <class RegionWindow>
void Mainmap::OpenRegion() {
    // Hiding first means the offline messages appear with the chooser gone; Show brings it back
    // only on failure.
    Hide();
    if (!CheckInternetConnection()) {
        forms::MsgBox("You Dont have internet Connection to Continue", forms::MsgBoxCritical, "Connection Problem");
        forms::MsgBox("Please check your connection and try again", forms::MsgBoxInformation, "Connection Problem");
        Show();
    } else {
        forms::the<RegionWindow>().Show();
    }
}

void Mainmap::Andrha_Click() { OpenRegion<Afm>(); }
void Mainmap::kal_Click() { OpenRegion<kanna>(); }
void Mainmap::Kll_Click() { OpenRegion<Malfm>(); }
void Mainmap::Tn1_Click() { OpenRegion<Tafm>(); }

void Mainmap::KestrelButton1_Click() {
    Hide();
    navigation::showMp3Window();
}

void Mainmap::KestrelButton2_Click() { rt::End(); }

void Mainmap::Form_Click() { forms::MsgBox("Please Select Appropriate Place"); }

// The window has no title bar: the map is dragged with any button, and the point grabbed stays
// under the pointer.
void Mainmap::Form_MouseDown(int, int, double X, double Y) {
    Dragging = true;
    // The grab point is in the window's own coordinates, which stay fixed to the window while it
    // moves.
    GrabX = rt::CInt(X);
    GrabY = rt::CInt(Y);
}

void Mainmap::Form_MouseMove(int, int, double X, double Y) {
    if (!Dragging) return;
    // Shifting by the pointer's offset from the grab point puts that point back under the pointer:
    // grabbed at X=100, a move reading X=130 adds 30 to Left.
    setTop(Top() + Y - GrabY);
    setLeft(Left() + X - GrabX);
}

void Mainmap::Form_MouseUp(int, int, double, double) { Dragging = false; }
