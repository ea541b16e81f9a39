#pragma once
// The player-window template: the window description and the handlers that the four station
// windows and the MP3 window share. Every control lies here under its own name, in the stored
// order (topmost first, containers before what they hold); a window differs only by its
// switches (player_window_switches.h), by the controls of its kind (station_window.h, the MP3
// window) and by the few handlers it writes its own way.
//
// Components plug in as members declared at the end of the class (see README.md): each is
// constructed with the window, binds its handlers in its constructor and is called by Load at
// its step through the named seam functions below.
#include "MixerPanel.h"
#include "TagPanel.h"
#include "com/component_control.h"
#include "comctl/common_dialog.h"
#include "comctl/imagelist.h"
#include "forms/forms.h"
#include "icon_animation/icon_animation.h"
#include "links/hot_spot_links.h"
#include "media/media_controls.h"
#include "player_window_switches.h"
#include "size_animation.h"
#include "sylvane_slider.h"
#include "title_marquee.h"
#include "transport/transport_buttons.h"
#include "transport/transport_shortcuts.h"
#include "tray/tray_icon.h"
#include "volume/player_volume.h"
#include "zzslider/zzSlider.h"

#include <QString>
#include <cstdint>

namespace comctl {
class Slider;
}

class PlayerWindow : public forms::Form {
public:
    const PlayerWindowSwitches switches;

    // --- the window description, topmost first ---
    // (The station frame or file list `file`, topmost of all, is the window kind's.)
    forms::Frame Frame3{this, {1440, 8640, 12735, 1455}, "Invisibles"};
    forms::Timer Timer1{&Frame3, switches.timer1Interval, switches.timer1Enabled};
    forms::TextBox wdth1{&Frame3, {120, 240, 975, 285}};
    // (`stss` and `sts`: the station windows'.)
    forms::Timer Timer2{&Frame3, 1, true};
    forms::Timer Timer3{&Frame3, 1, false};
    forms::CommandButton Command5{&Frame3, {2040, 240, 975, 375}, "Command5"};
    forms::Timer hei1{&Frame3, 1, true};
    forms::Timer hei2{&Frame3, 1, false};
    forms::Timer scr1{&Frame3, 1, false};
    forms::Timer scr2{&Frame3, 1, false};
    forms::Timer ctrlled{&Frame3, 1, true};
    forms::Timer icntimer{&Frame3, 0, true};
    forms::PictureBox Picture1{&Frame3, {10920, 120, 1740, 1590}};
    comctl::ImageList ImageList1;
    // (`cptn`: the station windows'.)
    forms::CommandButton clk{&Frame3, {4440, 240, 975, 375}, "Command6"};
    comctl::CommonDialog CMN{&Frame3};
    // Timers that never tick: never enabled, or enabled with interval 0.
    forms::Timer sts2{&Frame3, 1, false};
    forms::Timer ctrlled2{&Frame3, 1, false};
    forms::Timer vctrl{&Frame3, 0, true};

    zzSlider Slider1{this, switches.seekBarPlace};
    forms::Frame f1{this, {0, 4440, 6015, 3375}, "Frame1"};
    forms::CommandButton Command3{this, {15840, 2160, 1095, 975}};
    forms::CommandButton files{this, {15840, 1080, 1095, 975}};
    forms::CommandButton flder{this, {15840, 0, 1095, 975}};
    forms::CommandButton Command4{this, {15840, 3360, 1095, 975}, "Clear List"};
    com::ComponentControl Volumesl{this,
                                   {2400, 4080, 8535, 300},
                                   sylvane_slider::ClassId,
                                   {{"Value", int32_t(80)},
                                    {"Min", int32_t(0)},
                                    {"BackColor", com::Variant::fromColor(0x404040)},
                                    {"ForeColor", com::Variant::fromColor(0)}},
                                   "Volumesl"};
    forms::Frame Frame2{this, {6000, 4440, switches.tagFrameWidth, switches.tagFrameHeight}, "File Info"};
    forms::Label Label12{this, {11280, 480, 1215, 615}};
    forms::Label Label10{this, {9480, 3240, 1095, 735}};
    // (`ma` and `fm`: the station windows'.)
    forms::Label Label9{this, switches.label9.place};
    forms::Label Label13{this, {480, 480, 1215, 615}};
    // (`time` and `player`: the window kind's.)
    forms::Image Image1{this, {10310, 275, 2820, 990}};
    forms::Label fName{this, {10320, 840, 0, 0}};
    forms::Label Donate{this, {2400, 2280, 1215, 855}};
    forms::Label killme{this, {11280, 1200, 1215, 615}};
    forms::Label mutel{this, {720, 2280, 1335, 1575}};
    forms::ControlArray<forms::Image> Image3;  // four level icons, made in the constructor here
    forms::Label Label8{this, {2520, 1440, 855, 615}};
    forms::Label Label7{this, {9360, 2280, 1215, 855}};
    forms::Label Label6{this, {9360, 1320, 1215, 855}};
    media::MediaPlayerControl pstate{this, {4200, 1560, 3585, 1125}};
    forms::Image Image2{this, {4200, 1560, 4650, 1500}};
    forms::Label Label5{this, {switches.label5Left, switches.label5Top, 2775, 375}};
    forms::Label Label4{this, {0, 4440, 5415, 375}};
    forms::Label Label2{this, {9480, 1320, 975, 1815}};
    forms::Label Label1{this, {10920, 2160, 1455, 1815}};
    forms::Label vl{this, {2445, 3360, 1005, 615}};
    // The transport hot spots, each with its hover and its pressed picture just beneath it.
    forms::Label next{this, {8040, 3240, 855, 855}};
    forms::Image nxt{this, {7995, 3225, 840, 810}};
    forms::Image nxtp{this, {7995, 3255, 840, 810}};
    forms::Label pausel{this, {7080, 3240, 735, 735}};
    forms::Image pause{this, {7020, 3225, 840, 810}};
    forms::Image pausep{this, {7020, 3255, 840, 810}};
    forms::Label play{this, {6120, 3225, 735, 855}};
    forms::Image ply{this, {5970, 3225, 840, 810}};
    forms::Image plyp{this, {5970, 3240, 840, 810}};
    forms::Label stop{this, {5040, 3225, 735, 855}};
    forms::Image stp{this, {4920, 3225, 840, 810}};
    forms::Image stpp{this, {4920, 3240, 840, 810}};
    forms::Label previous{this, {3720, 3240, 975, 735}};
    forms::Image pre{this, {3720, 3265, 840, 720}};
    forms::Image prep{this, {3720, 3300, 840, 735}};
    forms::Image pls{this, {10530, 2110, 2205, 1965}};
    forms::Image Main{this, {-360, -240, 13620, 4800}};

    // The notification-area menu.
    forms::Menu mnusystray{this, "Systray"};
    forms::Menu mnuRestore{&mnusystray, "Restore"};
    forms::Menu mnuSep{&mnusystray, "-"};
    forms::Menu mnuExit{&mnusystray, "Exit"};

    // --- form variables ---
    bool PlayHover = false;
    bool PreviousHover = false;
    bool PauseHover = false;
    bool NextHover = false;
    bool StopHover = false;
    int32_t IconPos = 0;
    bool IconRising = false;
    QString VolText;

    // --- public members of every player window ---
    QString CurrentFile;  // written only by the MP3 window
    // The mixer panel's (callers ignore the results).
    bool GetTheDevice(forms::TextBox& TheTextBox, const QString& TheControl);
    bool NoDevice(forms::TextBox& TheTextBox, forms::Frame& VolFrameControl, comctl::Slider& VControl);

    // The window's own player, whichever kind it is: what the shared components tell it.
    virtual void setPlayerVolumeSetting(int32_t value) = 0;
    virtual bool playerMute() = 0;
    virtual void setPlayerMute(bool mute) = 0;
    virtual void stopPlayer() = 0;
    // The control whose height the height steps set: the station frame or the MP3 file list.
    virtual forms::Control& listControl() = 0;

protected:
    explicit PlayerWindow(const PlayerWindowSwitches& windowSwitches);

    // --- Load and its steps (PlayerWindowSetup) ---
    void Form_Load();
    void RemoveCloseCommand();          // step 2
    void CopyTamilIcon();               // the Malayalam and Kannada windows
    virtual void StartIconAnimation();  // steps 3 and 4; the icon animation ticks
    void iconAboutToBeRead() const override { iconAnimation.drawOwedFrame(); }
    virtual void InitMixerPanel();       // step 5: the mixer panel fills this in
    virtual void RefreshPercentBoxes();  // step 12: the mixer panel fills this in
    virtual void SwitchTagButtonsOff();  // step 13: the tag panel fills this in

    // --- transport clicks: each window kind has its own ---
    virtual void play_Click() {}
    virtual void pausel_Click() {}
    virtual void stop_Click() {}
    virtual void next_Click() {}
    virtual void previous_Click() {}

public:
    // --- components (members added below by each component's issue) ---
    WindowSizeAnimation sizeAnimation{*this};
    PlayerVolume volume{*this};
    MixerPanel mixer{f1, ctrlled};
    TitleMarquee marquee{{fName, wdth1, scr1, scr2}};
    TransportButtons transportButtons{*this};
    TransportShortcuts transportShortcuts{*this};
    TrayIcon trayIcon{*this, mnusystray, mnuRestore, mnuExit, traySwitchesOf(switches)};
    HotSpotLinks hotSpotLinks{*this};
    IconAnimation iconAnimation{*this};
    TagPanel tagPanel{Frame2, Command5};

private:
    void storeLook();
};
