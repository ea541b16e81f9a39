/*
 * Builds the window shared by the player kinds. The constructor makes the level icons, applies the
 * stored look and only then binds Load and the transport clicks. storeLook sets captions, colours,
 * pictures, pointers and visibility, and the switches pick between variants. Form_Load runs its
 * steps in a fixed order: the switches decide which icon and region-chooser steps run, and the
 * mixer and tag steps go to the component members through virtual seams.
 */
#include "player_window.h"

#include "navigation.h"
#include "runtime/program.h"
#include "system/tray/system_menu.h"

PlayerWindow::PlayerWindow(const PlayerWindowSwitches& windowSwitches) : switches(windowSwitches) {
    // storeLook indexes a four-name picture list by each icon's Index, so the count made here and
    // that list must stay equal.
    for (int i = 0; i < 4; ++i) Image3.add(i, this, forms::Rect{210, 1880, 2220, 2205});
    // The level icons lie just beneath `mutel`, above `Label8` and everything after it.
    for (int i = 3; i >= 0; --i) Image3(i).stackBelow(mutel);
    // The handlers are assigned after this call, so nothing storeLook sets can reach Form_Load or
    // a click handler.
    storeLook();

    Load = [this] { Form_Load(); };
    play.Click = [this] { play_Click(); };
    pausel.Click = [this] { pausel_Click(); };
    stop.Click = [this] { stop_Click(); };
    next.Click = [this] { next_Click(); };
    previous.Click = [this] { previous_Click(); };
}

namespace {

// The stored pictures, kept as files in the program's folder.
forms::Picture stored(const char* name) { return forms::LoadPicture(rt::appPath() + "/img/" + name); }

// Each Skin value has its case; the return after the switch gives the Tamil picture to any value
// outside the enum.
const char* skinPicture(Skin skin) {
    switch (skin) {
    case Skin::Tamil: return "skin_tamil.png";
    case Skin::Telugu: return "skin_telugu.png";
    case Skin::Kannada: return "skin_kannada.png";
    case Skin::Mp3: return "skin_mp3.png";
    }
    return "skin_tamil.png";
}

}  // namespace

// The stored state of the window description.
void PlayerWindow::storeLook() {
    setCaption(switches.caption);
    setBackColor(0x00404040);
    setBorderStyle(forms::BorderFixedSingle);
    setClientSize(20010, 10695);
    if (switches.storedIcon) setIcon(stored("tafm_icon.png"));
    // The frame's side and top widths are converted from pixels to twips and taken off the stored
    // 45 and 360.
    setLeft(45 - forms::twipsFromPixels(forms::FrameSidePixels));
    setTop(360 - forms::twipsFromPixels(forms::FrameTopPixels));

    Frame3.setVisible(false);
    Picture1.setVisible(false);
    Command5.setVisible(false);
    clk.setVisible(false);

    Slider1.initNew();
    Slider1.setVisible(switches.seekBarVisible);
    // The four file-list buttons share the graphical style and are shown only when the switches
    // ask for it; the default is hidden.
    for (forms::CommandButton* button : {&Command3, &files, &flder, &Command4}) {
        button->setStyle(forms::ButtonGraphical);
        button->setVisible(switches.fileListButtonsVisible);
    }
    Command3.setToolTipText("Get From Cd");
    files.setToolTipText("Add Files");
    flder.setToolTipText("Add Folder");
    Command4.setToolTipText("Clear list");

    Volumesl.setToolTipText("Volume");
    Frame2.setBackColor(0x00404040);

    // Transparent hot spots let the pictures beneath them, down to the skin `Main`, show through.
    for (forms::Label* hotSpot : {&Label12, &Label9, &Label13, &Donate, &killme, &mutel, &Label8, &Label7, &Label6,
                                  &Label2, &Label1, &next, &pausel, &play, &stop, &previous})
        hotSpot->setBackStyle(forms::BackTransparent);
    Label10.setVisible(false);
    Label13.setVisible(switches.hasLabel13);
    Label13.setEnabled(switches.hasLabel13);
    // One cursor is loaded here and shared by all seven labels of the loop.
    const forms::CursorPicture hand = forms::LoadCursorPicture(rt::appPath() + "/img/hand.png", {12, 1});
    for (forms::Label* hotSpot : {&Label12, &Label13, &killme, &Label8, &Label7, &Label6, &Label1}) {
        hotSpot->setMousePointer(forms::PointerCustom);
        hotSpot->setMouseIcon(hand);
    }
    // Label9 takes the same hand only when its switch says so; by default it does.
    if (switches.label9.handPointer) {
        Label9.setMousePointer(forms::PointerCustom);
        Label9.setMouseIcon(hand);
    }
    Donate.setMousePointer(forms::PointerCustom);
    Donate.setMouseIcon(forms::LoadCursorPicture(rt::appPath() + "/img/donate.png", {16, 16}));
    killme.setToolTipText("Kill Me");
    mutel.setToolTipText("Mute");
    Label8.setToolTipText("About");
    Label7.setEnabled(false);
    Label1.setToolTipText("Play List");

    fName.setAutoSize(true);
    fName.setBackStyle(forms::BackTransparent);
    fName.setToolTipText("Song Title");
    // WhiteText keeps the window's font; any other look keeps the default colour and sets the
    // Lucida font.
    if (switches.titleLook == TitleLook::WhiteText) {
        fName.setForeColor(0x00FFFFFF);
    } else {
        fName.setFont(forms::Font{.name = "Lucida Sans", .size = 8.25, .italic = true, .weight = 600});
    }

    Image1.setPicture(stored("status_plate.png"));
    // The names follow the icon index: icon 0 takes "level_muted.png", icon 3 "level_zero.png".
    const char* levelIcons[] = {"level_muted.png", "level_low.png", "level_high.png", "level_zero.png"};
    for (auto& icon : Image3) {
        icon.setPicture(stored(levelIcons[icon.Index()]));
        icon.setVisible(false);
    }

    pstate.setAutoStart(false);
    pstate.setMute(true);
    pstate.setShowControls(false);

    Image2.setPicture(stored("display.gif"));
    Label5.setBackColor(0x00404040);
    Label4.setBackColor(0x00404040);

    vl.setBackStyle(forms::BackTransparent);
    vl.setAlignment(forms::AlignCenter);
    vl.setFont(forms::Font{.name = "Arial", .size = switches.volumeLabelFontSize, .bold = true});
    vl.setForeColor(0x00000080);
    vl.setToolTipText("Volume %");

    previous.setToolTipText("Previous");
    stop.setToolTipText("Stop");
    play.setToolTipText("Play");
    pausel.setToolTipText("Pause");
    next.setToolTipText("Next");
    pre.setToolTipText("Previous");
    pausel.setEnabled(switches.pauseEnabled);
    // Each hover and pressed picture gets its file and starts hidden.
    const std::pair<forms::Image*, const char*> looks[] = {
        {&nxt, "nxt.png"},   {&nxtp, "nxtp.png"}, {&pause, "pause.png"}, {&pausep, "pausep.png"}, {&ply, "ply.png"},
        {&plyp, "plyp.png"}, {&stp, "stp.png"},   {&stpp, "stpp.png"},   {&pre, "pre.png"},       {&prep, "prep.png"}};
    for (const auto& [look, picture] : looks) {
        look->setPicture(stored(picture));
        look->setVisible(false);
    }
    pls.setPicture(stored("playlist.png"));
    pls.setVisible(false);
    Main.setStretch(true);
    Main.setPicture(stored(skinPicture(switches.skin)));

    mnusystray.setVisible(false);
}

void PlayerWindow::Form_Load() {
    // Kannada takes the Tamil icon in place of hiding the chooser; Malayalam takes it in place of
    // starting the animation. Each setting replaces only its own step, so the other step still
    // follows its switch.
    if (switches.iconAtLoad == IconAtLoad::CopyTamilFirst)
        CopyTamilIcon();
    else if (switches.loadHidesRegionChooser)
        navigation::hideRegionChooser();
    if (switches.loadTrimsSystemMenu) RemoveCloseCommand();
    if (switches.iconAtLoad == IconAtLoad::CopyTamilInsteadOfAnimation)
        CopyTamilIcon();
    else if (switches.loadStartsIconAnimation)
        StartIconAnimation();
    // This must run before RefreshPercentBoxes below, because the percent boxes are computed from
    // the level boxes that this step fills.
    InitMixerPanel();
    PlayHover = PreviousHover = PauseHover = NextHover = StopHover = false;
    // Passed as the platform's 16-bit integer: the slider clamps it to its maximum, and its
    // Change sets the player's volume and the display before Load goes on.
    Volumesl.put(sylvane_slider::Value, int16_t(2000));
    setHeight(4800);
    setWidth(12841);
    setKeyPreview(true);
    pstate.setFileName(rt::appPath() + "/img/play.gif");
    // ctrlled is the timer handed to the mixer panel, so enabling it starts the LED step.
    ctrlled.setEnabled(true);
    RefreshPercentBoxes();
    if (switches.loadSwitchesTagButtonsOff) SwitchTagButtonsOff();
}

// The Close item is the last of the system menu, the separator above it the one before.
void PlayerWindow::RemoveCloseCommand() {
    // Passing 0 asks for the window's own modifiable copy of the system menu; a null handle or an
    // empty menu leaves it untouched.
    const sys::HMENU menu = sys::GetSystemMenu(hWnd(), 0);
    if (menu == 0) return;
    const int32_t count = sys::GetMenuItemCount(menu);
    if (count == 0) return;
    // The last item goes first, so position count - 2 still names the separator when the second
    // call runs.
    sys::RemoveMenu(menu, count - 1, sys::MF_BYPOSITION | sys::MF_REMOVE);
    sys::RemoveMenu(menu, count - 2, sys::MF_BYPOSITION | sys::MF_REMOVE);
    // Without this redraw the menu keeps showing the removed items until it is redrawn.
    sys::DrawMenuBar(hWnd());
}

// The icon comes through navigation, which raises error 91 when app/ has not wired
// tamilWindowIcon.
void PlayerWindow::CopyTamilIcon() { setIcon(navigation::tamilWindowIcon()); }

void PlayerWindow::StartIconAnimation() {
    // The animation's tick code starts from IconPos 0 and rising; the timer gets an interval of 1
    // and is enabled last of the shown setup.
    Picture1.setAutoRedraw(true);
    Picture1.setBackColor(0x0000FFFF);
    Picture1.setHeight(1000);
    Picture1.setWidth(1000);
    IconPos = 0;
    icntimer.setInterval(1);
    icntimer.setEnabled(true);
    IconRising = true;
}

void PlayerWindow::SwitchTagButtonsOff() { tagPanel.switchButtonsOff(); }

// These forwarders are virtual, so a window kind may replace a step while the mixer member still
// does the work by default.
void PlayerWindow::InitMixerPanel() { mixer.InitMixerPanel(); }
void PlayerWindow::RefreshPercentBoxes() { mixer.RefreshPercentBoxes(); }

// The mixer panel's; they set no result, which reads as False.
bool PlayerWindow::GetTheDevice(forms::TextBox& TheTextBox, const QString& TheControl) {
    mixer.GetTheDevice(TheTextBox, TheControl);
    return false;
}

bool PlayerWindow::NoDevice(forms::TextBox& TheTextBox, forms::Frame& VolFrameControl, comctl::Slider& VControl) {
    mixer.NoDevice(TheTextBox, VolFrameControl, VControl);
    return false;
}
