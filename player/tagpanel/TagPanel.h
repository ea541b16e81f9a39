#pragma once
// TagPanel: the player window's tag editor in its frame Frame2 ("File Info"). It shows the ID3v1
// tag and the frame facts of the file the window's older media player holds, and saves, blanks
// or leaves the tag through the window's one cIDV3 object, made the first time a handler needs it.
//
// Every player window carries the panel; only the MP3 window loads it (its clk procedure runs
// the hidden button Command5, whose Click is the loader). The station windows show the stored
// texts "Not Available" and switch the three buttons off at Load.
//
//   TagPanel tagPanel{Frame2, Command5};     // after Frame2 and Command5 in the window
//   tagPanel.attachPlayer(player);           // the MP3 window's older media player
#include "cIDV3.h"
#include "comctl/kestrel_button.h"
#include "forms/forms.h"

#include <memory>

namespace media {
class MediaPlayer;
}

class TagPanel {
public:
    // Places the panel's controls in Frame2 and binds the buttons and Command5's Click.
    TagPanel(forms::Frame& Frame2, forms::CommandButton& Command5);
    TagPanel(const TagPanel&) = delete;
    TagPanel& operator=(const TagPanel&) = delete;

    // The panel's controls, topmost first.
    forms::TextBox txtFilename;
    forms::TextBox txtTitle;
    forms::TextBox txtArtist;
    forms::TextBox txtAlbum;
    forms::TextBox txtYear;
    forms::TextBox txtComment;
    forms::ComboBox cboGenre;
    forms::Frame mpeginfo;
    forms::Label lblInfo;
    comctl::KestrelButton cmdsave;
    comctl::KestrelButton cmdcancel;
    comctl::KestrelButton cmdremove;
    forms::ControlArray<forms::Label> lblFields;  // Title, Artist, Album, Year, Comment, Genre
    forms::Label Label3;                          // Path

    // The player whose file the loader reads and whose state Save asks (the MP3 window's
    // `player`). Without one the panel sees no file and a closed player.
    void attachPlayer(const media::MediaPlayer& player) { player_ = &player; }

    // The station windows' stored texts: "Not Available" in every text box (the year box keeps
    // its first four characters).
    void storeStationTexts();
    // The station windows' Load: the three buttons raise no Click any more.
    void switchButtonsOff();

    // The window's tag object, made on first need; it lives as long as the window.
    cIDV3& tagObject();
    bool hasTagObject() const { return tag_ != nullptr; }

    // Handlers.
    void Command5_Click();  // the loader
    void cmdsave_Click();
    void cmdcancel_Click();
    void cmdremove_Click();

private:
    void placeFieldLabels();
    void setLooks();
    void bindButtons(forms::CommandButton& Command5);

    forms::Frame& Frame2_;
    const media::MediaPlayer* player_ = nullptr;
    std::unique_ptr<cIDV3> tag_;
};
