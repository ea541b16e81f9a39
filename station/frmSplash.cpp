#include "frmSplash.h"

#include "Form2.h"
#include "help_file.h"
#include "runtime/program.h"
#include "system/shell/shell_execute.h"

#include <QWidget>
#include <optional>

namespace {

constexpr rt::OleColor Grey = 0x808080;
constexpr rt::OleColor White = 0xFFFFFF;

constexpr double ProductNameCentre = 3720;  // twips

const QString Tagline = QStringLiteral("Four regions. One radio.");

// The stored design values of a fill bar: no border, a range of 0..100, its fill colour and
// direction, and (for the bottom bar) a grey track.
com::PropertyBag barDesign(rt::OleColor fill, int32_t style, std::optional<rt::OleColor> track = {}) {
    com::PropertyBag bag{
        {"BorderStyle", int16_t(0)}, {"SliderColor", com::Variant::fromColor(fill)}, {"MaxValue", 100.0f}};
    if (style != 0) bag.write("SliderStyle", int32_t(style));
    if (track) bag.write("BackColor", com::Variant::fromColor(*track));
    return bag;
}

}  // namespace

frmSplash::frmSplash() {
    setCaption(rt::appTitle());
    setBorderStyle(forms::BorderNone);
    setStartUpPosition(forms::StartCenterScreen);
    setClientSize(7635, 5715);
    setBackColor(Grey);
    setForeColor(White);
    setPicture(forms::LoadPicture(rt::appPath() + "/img/splash.png"));
    setKeyPreview(true);
    setMousePointer(forms::PointerNoDrop);

    lblProductName.setAutoSize(true);
    lblProductName.setAlignment(forms::AlignCenter);
    lblProductName.setForeColor(White);
    lblProductName.setFont({.name = "Arial", .size = 20.25, .bold = true, .italic = true});
    lblProductName.setBackStyle(forms::BackTransparent);

    lblVersion.setForeColor(0x0000C0);
    lblVersion.setFont({.name = "Arial", .size = 11.25, .bold = true, .italic = true});
    lblVersion.setBackStyle(forms::BackTransparent);

    Label1.setAutoSize(true);
    Label1.setForeColor(0xC0C000);
    Label1.setFont({.name = "Arial", .size = 14.25, .bold = true});
    Label1.setBackStyle(forms::BackTransparent);
    Label1.setCaption(Tagline);

    sts.setAutoSize(true);
    sts.setForeColor(White);
    sts.setFont({.name = "Arial", .size = 8.25, .bold = true});
    sts.setBackStyle(forms::BackTransparent);

    s1.load(barDesign(Grey, 0));
    s3.load(barDesign(White, 0, Grey));
    s2.load(barDesign(White, 1));
    s4.load(barDesign(Grey, 1));

    // Tab order: s3, s1, s2, s4, then the help button.
    int tabIndex = 0;
    for (zzSlider* bar : {&s3, &s1, &s2, &s4}) bar->setTabIndex(tabIndex++);
    cmdHelp.setTabIndex(tabIndex);

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& KeyAscii) { Form_KeyPress(KeyAscii); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    s1.on("Change", [this] { s1_Change(); });
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmSplash::Form_Load() {
    Timer1.setEnabled(true);
    setProgramHelpFile(rt::appPath() + "/Help.chm");
    const rt::Version version = rt::appVersion();
    lblVersion.setCaption(
        QStringLiteral("Version %1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
    lblProductName.setCaption(rt::appTitle());
    // The title grows from the middle of where it was placed, so that it stays clear of the
    // version to its right.
    lblProductName.setLeft(ProductNameCentre - lblProductName.Width() / 2);
    SplashStep = 0;
}

void frmSplash::Timer1_Timer() {
    s1.setValue(SplashStep);
    s2.setValue(100 - SplashStep);
    s3.setValue(100 - SplashStep);
    s4.setValue(SplashStep);
    s2.setBackColor(Grey);
    s2.setForeColor(White);
    if (SplashStep >= 110)
        Timer1.setEnabled(false);
    else
        SplashStep += 10;
    if (!Timer1.Enabled()) {
        forms::Load<Form2>();
        Hide();
    }
}

void frmSplash::s1_Change() {
    switch (SplashStep) {
    case 0: sts.setCaption("Loading Files..."); break;
    case 20: sts.setCaption("Checking Windows Version..."); break;
    case 40: sts.setCaption("Checking Sound hardware..."); break;
    case 60: sts.setCaption("Checking Internal memory..."); break;
    case 80: sts.setCaption("Checking Internet Connection..."); break;
    case 90: sts.setCaption("Loading Program..."); break;
    default: break;
    }
}

// Any character key ends the program while the splash shows, except the two keys that press
// the focused help button: that button is reachable only by the keyboard, and without this
// exception pressing it would end the program instead of opening the help.
void frmSplash::Form_KeyPress(int& KeyAscii) {
    const bool pressesHelp = KeyAscii == forms::KeySpace || KeyAscii == forms::KeyReturn;
    if (pressesHelp && cmdHelp.widget() && cmdHelp.widget()->hasFocus()) {
        KeyAscii = 0;
        cmdHelp.setValue(true);
        return;
    }
    forms::Unload(*this);
}

void frmSplash::cmdHelp_Click() {
    sys::ShellExecuteA(hWnd(), "Open", programHelpFile().toLocal8Bit().constData(), nullptr, nullptr, sys::SW_SHOW);
}
