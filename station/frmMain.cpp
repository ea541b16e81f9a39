/*
 * Runs the About window: the constructor lays out the form and labels and routes each event to a
 * handler. Load seeds the generator, switches the surface to pixels, scatters the flakes, prints
 * the red title, sets white as the flake colour and arms Timer1. The first tick becomes DrawSnow's
 * loop, which redraws frames until QueryUnload clears Running. The mouse handlers share PenDown,
 * PenX and PenY to join strokes across events.
 */
#include "frmMain.h"

#include "Snow_Module.h"
#include "Tafm.h"
#include "about_links.h"
#include "runtime/program.h"
#include "surface_snow_field.h"
#include "system/shell/shell_execute.h"

#include <chrono>

namespace {

constexpr rt::OleColor Black = 0x000000;
// OLE colours keep red in the low byte and blue in the high byte, so Red is 0x0000FF and Green
// sits in the middle byte.
constexpr rt::OleColor Red = 0x0000FF;
constexpr rt::OleColor Green = 0x00FF00;
constexpr rt::OleColor White = 0xFFFFFF;

// The loop's pace: flakes fall a pixel a frame, so at this rate they take a few seconds to
// cross the window, and the loop sleeps most of each frame.
constexpr std::chrono::milliseconds FramePeriod{10};

constexpr int StrokeWidth = 3;  // pixels

}  // namespace

frmMain::frmMain() : pacer_(FramePeriod) {
    setCaption("About");
    setBorderStyle(forms::BorderFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(11460, 6210);
    setStartUpPosition(forms::StartCenterScreen);
    setFont({.name = "Tahoma", .size = 24, .bold = true});
    // The surface keeps what is drawn, and the snow depends on that: it reads pixels back to find
    // settled snow and the title's letters.
    setAutoRedraw(true);

    Label2.setCaption("If You Have More Links Please Share At");
    Label2.setFont({.name = "Arial", .size = 18, .bold = true});
    Label2.setForeColor(rt::ActiveBorder);
    Label2.setAlignment(forms::AlignCenter);
    Label2.setBackStyle(forms::BackTransparent);

    Label1.setCaption(AboutContactAddress);
    Label1.setFont({.name = "Arial", .size = 18, .bold = true});
    Label1.setForeColor(Red);
    Label1.setAlignment(forms::AlignCenter);
    Label1.setBackStyle(forms::BackTransparent);

    Label3.setCaption("OR Join Here " + AboutForumHost);
    Label3.setFont(Font());
    Label3.setForeColor(Green);
    Label3.setAlignment(forms::AlignCenter);
    Label3.setBackStyle(forms::BackTransparent);
    // The hand of the player windows' hot spots.
    Label3.setMousePointer(forms::PointerCustom);
    Label3.setMouseIcon(forms::LoadCursorPicture(rt::appPath() + "/img/hand.png", {12, 1}));

    Load = [this] { Form_Load(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    MouseDown = [this](int Button, int Shift, double X, double Y) { Form_MouseDown(Button, Shift, X, Y); };
    MouseMove = [this](int Button, int Shift, double X, double Y) { Form_MouseMove(Button, Shift, X, Y); };
    MouseUp = [this](int Button, int Shift, double X, double Y) { Form_MouseUp(Button, Shift, X, Y); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    Label3.Click = [this] { Label3_Click(); };
}

void frmMain::Randomize() {
    generator_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// 24 random bits: a number in [0, 1) that never rounds up to 1.
float frmMain::Rnd() { return static_cast<float>(generator_() >> 8) / 16777216.0f; }

void frmMain::Form_Load() {
    setIcon(forms::the<Tafm>().Icon());
    Randomize();

    // Pixels must be in force before ScaleWidth is read below and before DrawSnow builds its
    // SurfaceSnowField.
    setScaleMode(forms::ScalePixels);
    setDrawWidth(1);
    setBackColor(Black);

    const auto width = static_cast<int16_t>(ScaleWidth());
    const auto height = static_cast<int16_t>(ScaleHeight());
    scatterFlakes(SnowFlakes, width, height, [this] { return Rnd(); });

    Running = true;
    Timer1.setEnabled(true);

    setForeColor(Red);
    const QString title = QStringLiteral("TUNEWELL AND MP3 PLAYER");
    // Centred: with a width of 760 and a text 400 wide, the text starts at 380 - 200 = 180.
    setCurrentX(ScaleWidth() / 2 - TextWidth(title) / 2);
    setCurrentY(ScaleHeight() / 2 - TextHeight(title) / 2 - 5);
    Print(title);
    const QString version = QStringLiteral("VERSION 3.0");
    setCurrentX(ScaleWidth() / 2 - TextWidth(version) / 2);
    setCurrentY(ScaleHeight() / 2 + TextHeight(version) + 2);
    Print(version);

    // White comes after printing because DrawSnow reads ForeColor each frame as the flake colour,
    // so the title stays red and the flakes are white.
    setForeColor(White);
}

void frmMain::Timer1_Timer() { DrawSnow(); }

void frmMain::DrawSnow() {
    // The timer is stopped for good because the loop keeps this tick running until close, and a
    // further tick dispatched from processMessages could start a second loop inside this one.
    Timer1.setEnabled(false);
    SurfaceSnowField field(*this);
    const RandomSource random = [this] { return Rnd(); };
    const RestartFlake restart = [this](int16_t& i) { newParticle(i); };
    while (Running) {
        drawSnowFrame(field, SnowFlakes, ForeColor(), random, restart);
        // Shows the frame's pending pixels before the run time gets its turn; the field's
        // destructor flushes whatever is left when the loop ends.
        field.flush();
        // A close request handled here clears Running: the loop ends after this frame.
        pacer_.processMessages();
    }
}

void frmMain::newParticle(int16_t& i) {
    restartFlake(SnowFlakes[i], static_cast<int16_t>(ScaleWidth()), [this] { return Rnd(); });
}

// Cancel is left alone, so the close goes ahead; clearing Running only ends the snow loop after
// its current frame.
void frmMain::Form_QueryUnload(int&, int) { Running = false; }

void frmMain::Form_MouseDown(int, int, double X, double Y) {
    PSet(X, Y);
    PenDown = true;
    PenX = static_cast<float>(X);
    PenY = static_cast<float>(Y);
}

void frmMain::Form_MouseMove(int, int, double X, double Y) {
    if (!PenDown) return;
    // Width and colour are saved and put back because these handlers run inside the snow loop's
    // processMessages: DrawSnow takes ForeColor as the flake colour, and the field batches pixels
    // only at width 1.
    const int keptWidth = DrawWidth();
    const rt::OleColor keptColor = ForeColor();
    setDrawWidth(StrokeWidth);
    setForeColor(Red);
    Line(PenX, PenY, X, Y);
    PenX = static_cast<float>(X);
    PenY = static_cast<float>(Y);
    setDrawWidth(keptWidth);
    setForeColor(keptColor);
}

void frmMain::Form_MouseUp(int, int, double, double) { PenDown = false; }

void frmMain::Label3_Click() {
    // The bytes stay alive for the call, since constData points into address.
    const QByteArray address = ("http://" + AboutForumHost).toLatin1();
    sys::ShellExecuteA(3, "open", address.constData(), nullptr, nullptr, sys::SW_SHOWNORMAL);
}
