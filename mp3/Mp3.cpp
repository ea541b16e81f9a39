#include "Mp3.h"

#include "runtime/file_names.h"
#include "runtime/numbers.h"
#include "runtime/program.h"

namespace {

// Where the MP3 window differs from the Tamil window.
const PlayerWindowSwitches Mp3Switches{
    .caption = QStringLiteral("Mp3 Player"),
    .storedIcon = false,
    .skin = Skin::Mp3,
    .hasMa = false,
    .label9 = {{480, 1080, 1215, 735}, true},
    .hasLabel13 = true,
    .fileListButtonsVisible = true,
    .pauseEnabled = true,
    .seekBarVisible = true,
    .seekBarPlace = {4220, 2760, 4620, 135},
    .timer1Interval = 25,
    .timer1Enabled = true,
    .label5Left = 12840,
    .label5Top = 4320,
    .tagFrameWidth = 6855,
    .tagFrameHeight = 3255,
    .loadTrimsSystemMenu = false,
    .loadSwitchesTagButtonsOff = false,
    .fullWidth = 17010,
    .label2RunsClk = true,
    .volumeSetting = VolumeSetting::HundredthsOfDecibel,
    .volumeLabelFontSize = 14.25,
    .donate = DonateAction::PageAtOnce,
    .label9Action = Label9Action::BackToRegionChooser,
    .marqueeRestart = MarqueeRestart::ClkWhileASongPlays,
    .titleLook = TitleLook::DefaultItalicLucida,
    .marqueeSetsCaption = false,
    .stopParksMarquee = false,
};

// Where the title marquee starts, at the right of the title area.
constexpr double MarqueeStart = 10320;

}  // namespace

Mp3::Mp3() : PlayerWindow(Mp3Switches) {
    // Made after the template's controls, these take their stored places in the stacking order:
    // the file list topmost, the time labels above the face's pictures.
    file.ZOrder(0);
    dur3.stackBelow(Label9);
    dur2.stackBelow(Label9);
    setLooks();
    bindHandlers();
    tagPanel.attachPlayer(player);
}

void Mp3::setLooks() {
    file.setPattern("*.mp3");
    file.setToolTipText("List Of Mp3");
    file.setBackColor(0x404040);
    file.setForeColor(0xFFFFFF);

    // The older player's stored settings: it starts what it is given, a little below full volume.
    player.setAutoStart(true);
    player.setAutoSize(false);
    player.setMute(false);
    player.setVolume(-600);
    player.setPlayCount(1);

    dur2.setToolTipText("Current Time");
    dur3.setToolTipText("Total Time");
    // Dark on the face's pale display, where they sit under the seek bar.
    for (forms::Label* time : {&dur2, &dur3}) {
        time->setBackStyle(forms::BackTransparent);
        time->setForeColor(0x30241B);
        time->setFont(forms::Font{.name = "Arial", .size = 8.25, .bold = true});
    }

    Slider1.setMinValue(1);
    Slider1.setMaxValue(100);
    Slider1.setToolTipText("Time Line");

    const QString img = rt::appPath() + "/img/";
    const struct {
        forms::CommandButton* button;
        const char* picture;
    } pictures[] = {{&flder, "mp3_folder"}, {&files, "mp3_files"}, {&Command3, "mp3_cd"}, {&Command4, "mp3_clear"}};
    for (const auto& p : pictures) {
        p.button->setPicture(forms::LoadPicture(img + p.picture + ".png"));
        p.button->setDownPicture(forms::LoadPicture(img + p.picture + "_down.png"));
        p.button->setBackColor(0x404040);
        p.button->setForeColor(0xFFFFFF);
    }
}

void Mp3::bindHandlers() {
    file.Click = [this] { file_Click(); };
    clk.Click = [this] { clk_Click(); };
    fName.Change = [this] { fName_Change(); };
    files.Click = [this] { files_Click(); };
    flder.Click = [this] { flder_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Slider1.on("Change", [this] { Slider1_Change(); });
    Slider1.on("SliderScroll", [this] { Slider1_SliderScroll(); });
    Timer1.Timer = [this] { Timer1_Timer(); };
}

// The template hands over the slider's value already turned into hundredths of a decibel.
void Mp3::setPlayerVolumeSetting(int32_t value) { player.setVolume(value); }
bool Mp3::playerMute() { return player.Mute(); }
void Mp3::setPlayerMute(bool mute) { player.setMute(mute); }
void Mp3::stopPlayer() { player.Stop(); }

// The song selected in the list goes into the tag panel (which reads the file the player holds),
// and, once the player reports it playing, its name becomes the scrolling title.
void Mp3::clk_Click() {
    const QString folder = file.Path();
    CurrentFile = folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + file.FileName();
    Command5.setValue(true);
    if (player.PlayState() == media::mpPlaying) {
        // A name's bytes that are not UTF-8 show as the list shows them.
        fName.setCaption(rt::displayFileName(file.FileName()));
        wdth1.setText(rt::CStr(MarqueeStart - fName.Width()));
        scr1.setEnabled(true);
    }
}

void Mp3::fName_Change() {
    setCaption(" " + fName.Caption());
    scr1.setEnabled(true);
}
