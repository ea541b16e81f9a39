#pragma once
// The switches by which the player windows differ from the Tamil window. Each window states its
// own values in one place (Tafm.cpp, Afm.cpp, Malfm.cpp, kanna.cpp, Mp3.cpp) and hands them to
// the template; the template and its components read them here and nowhere else. Defaults are
// the Tamil window's, the reference every other window is told against.
#include "forms/units.h"
#include "runtime/colors.h"

#include <QString>
#include <optional>

// Which skin picture lies beneath the face: the Tamil look (the Tamil and Malayalam windows),
// the Telugu look (the Telugu window), the Telugu look with its keys under the Tamil window's
// `Label9` and `fm` places (the Kannada window), or the Tamil look with a pale title strip under
// the MP3 window's dark title.
enum class Skin { Tamil, Telugu, Kannada, Mp3 };

// Where Load takes the window's icon from (besides the icon animation).
enum class IconAtLoad {
    Own,                          // the icon stored with the window, or none
    CopyTamilFirst,               // the Tamil window's icon, in place of hiding the chooser (Kannada)
    CopyTamilInsteadOfAnimation,  // the Tamil window's icon, in place of the animation's set-up (Malayalam)
};

// What the notification-area icon of a minimized window answers with its menu.
enum class TrayMenu {
    None,                   // no icon: the window stays on the taskbar when minimized
    LeftButtonDown,         // message 513 opens the "Systray" menu
    LeftOrRightButtonDown,  // 513 and 516 open it
};

// The donation hot spot.
enum class DonateAction { ThankYouBoxThenPage, PageAtOnce };

// The `Label9` hot spot.
enum class Label9Action {
    ShowMp3ThenStopAndHide,  // show the MP3 window, stop the stream, hide this window
    StopAndHideThenShowMp3,  // stop the stream, hide this window, then show the MP3 window
    BackToRegionChooser,     // show the chooser, stop the player, hide this window (MP3 window)
};

// What a `Volumesl` change writes into the window's player.
enum class VolumeSetting {
    Percent,              // the stream player's volume setting := the slider's value
    HundredthsOfDecibel,  // the older player's Volume := value x 25 - 2500
};

// Who restarts the title marquee.
enum class MarqueeRestart {
    StssByStationClick,  // the hidden `stss` button, clicked by every station button
    ClkWhileASongPlays,  // the hidden `clk` button, while a song plays
};

// The scrolling title's look.
enum class TitleLook {
    WhiteText,            // white, the window's font
    DefaultItalicLucida,  // the default label colour, Lucida Sans 8.25 pt, weight 600, italic
};

// A hot spot's place and whether it carries the hand pointer.
struct HotSpotPlace {
    forms::Rect place;
    bool handPointer;
};

struct PlayerWindowSwitches {
    // --- the window description ---
    // The station table itself, and with it which station starts muted (its row's flag), comes
    // with the window's station buttons.
    QString caption = QStringLiteral("FM");
    bool storedIcon = true;  // only the Tamil window stores one
    Skin skin = Skin::Tamil;

    // The station frame `file` (station windows): caption, width, stored height and background
    // (nothing: the frame's default colour).
    QString stationFrameCaption = QStringLiteral("Frame4");
    double stationFrameWidth = 5775;
    double stationFrameStoredHeight = 7815;
    std::optional<rt::OleColor> stationFrameBackColor{};

    // Hot spots whose place or presence differs.
    bool hasMa = true;  // `ma`, the hand-pointer twin above `fm`
    HotSpotPlace fm{{480, 1200, 1215, 615}, false};
    HotSpotPlace label9{{480, 360, 1215, 735}, true};
    bool hasLabel13 = false;  // the MP3 window's inert hand-pointer label

    // The MP3 window's own controls that the station windows carry hidden or elsewhere.
    bool fileListButtonsVisible = false;  // `flder`, `files`, `Command3`, `Command4`
    bool pauseEnabled = false;            // `pausel`
    bool seekBarVisible = false;          // `Slider1`
    forms::Rect seekBarPlace{4200, 3120, 4620, 135};
    int timer1Interval = 10000;  // `Timer1`: the muted station's unmute timer...
    bool timer1Enabled = false;  // ...or the MP3 window's position timer
    double label5Left = 13080;   // the filler bar under the list
    double label5Top = 4080;
    double tagFrameWidth = 7215;  // `Frame2`
    double tagFrameHeight = 3375;

    // --- Load ---
    bool loadHidesRegionChooser = true;
    IconAtLoad iconAtLoad = IconAtLoad::Own;
    bool loadStartsIconAnimation = true;
    bool loadTrimsSystemMenu = true;        // takes the Close item off the system menu
    bool loadSwitchesTagButtonsOff = true;  // `cmdsave`, `cmdremove`, `cmdcancel`

    // --- size animation ---
    double fullWidth = 18990;      // the `Label1` test and the `Timer3` stop
    double tallListHeight = 7695;  // set by `hei2`, and by `Timer3` at exactly 8100
    bool label2RunsClk = false;    // the MP3 window reloads the tag panel after it

    // --- volume ---
    VolumeSetting volumeSetting = VolumeSetting::Percent;
    double volumeLabelFontSize = 15.75;  // `vl`, Arial bold

    // --- tray, links ---
    TrayMenu trayMenu = TrayMenu::LeftButtonDown;
    bool unloadEndsProgram = true;  // Unload removes the tray icon and ends the program
    DonateAction donate = DonateAction::ThankYouBoxThenPage;
    Label9Action label9Action = Label9Action::ShowMp3ThenStopAndHide;

    // --- status and marquee ---
    MarqueeRestart marqueeRestart = MarqueeRestart::StssByStationClick;
    TitleLook titleLook = TitleLook::WhiteText;
    bool marqueeSetsCaption = true;  // every `scr1`/`scr2` tick sets the caption
    bool stopParksMarquee = true;    // the stop hot spot parks the title
};
