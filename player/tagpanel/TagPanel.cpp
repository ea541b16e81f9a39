#include "TagPanel.h"

#include "media/media_player.h"

#include <array>

namespace {

// The panel reads like a form: names in a column at the left, their fields beside them, the
// frame facts at the right, the buttons under the fields. Twips, from Frame2's top-left corner;
// the rows fit the MP3 window's frame (6855 x 3255) and so the station windows' larger one.
constexpr double LabelLeft = 120;
constexpr double LabelWidth = 780;  // the widest name, "Comment", whole on one line
constexpr double FieldLeft = 930;
constexpr double FieldWidth = 2865;
constexpr double FieldHeight = 285;
constexpr double PathTop = 300;
constexpr double FirstRowTop = 675;
constexpr double RowPitch = 345;
constexpr double LabelDrop = 45;  // a label's text sits level with its field's text
constexpr double InfoLeft = 3915;
constexpr double InfoWidth = 2820;
constexpr double ButtonsTop = 2820;
constexpr double ButtonWidth = 945;  // the three end under the fields, clear of the facts
constexpr double ButtonHeight = 315;
constexpr double ButtonGap = 60;

constexpr double rowTop(int row) { return FirstRowTop + row * RowPitch; }

constexpr rt::OleColor PanelBack = 0x404040;
constexpr rt::OleColor White = 0xFFFFFF;

const std::array<const char*, 6> FieldNames = {"Title", "Artist", "Album", "Year", "Comment", "Genre"};

com::PropertyBag buttonDesign(const QString& caption) { return {{"tx", caption}, {"enab", true}}; }

}  // namespace

TagPanel::TagPanel(forms::Frame& Frame2, forms::CommandButton& Command5)
    : txtFilename{&Frame2,
                  {.left = FieldLeft,
                   .top = PathTop,
                   .width = InfoLeft + InfoWidth - FieldLeft,
                   .height = FieldHeight}},
      txtTitle{&Frame2, {.left = FieldLeft, .top = rowTop(0), .width = FieldWidth, .height = FieldHeight}},
      txtArtist{&Frame2, {.left = FieldLeft, .top = rowTop(1), .width = FieldWidth, .height = FieldHeight}},
      txtAlbum{&Frame2, {.left = FieldLeft, .top = rowTop(2), .width = FieldWidth, .height = FieldHeight}},
      txtYear{&Frame2, {.left = FieldLeft, .top = rowTop(3), .width = 615, .height = FieldHeight}},
      txtComment{&Frame2, {.left = FieldLeft, .top = rowTop(4), .width = FieldWidth, .height = FieldHeight}},
      cboGenre{&Frame2, {.left = FieldLeft, .top = rowTop(5), .width = FieldWidth, .height = 315}},
      mpeginfo{&Frame2,
               {.left = InfoLeft,
                .top = rowTop(0) - 15,
                .width = InfoWidth,
                .height = ButtonsTop + ButtonHeight - rowTop(0) + 15},
               "MPEG Info"},
      lblInfo{&mpeginfo, {.left = 120, .top = 240, .width = 2580, .height = 195}},
      cmdsave{&Frame2, {.left = FieldLeft, .top = ButtonsTop, .width = ButtonWidth, .height = ButtonHeight}},
      cmdcancel{&Frame2,
                {.left = FieldLeft + ButtonWidth + ButtonGap,
                 .top = ButtonsTop,
                 .width = ButtonWidth,
                 .height = ButtonHeight}},
      cmdremove{&Frame2,
                {.left = FieldLeft + 2 * (ButtonWidth + ButtonGap),
                 .top = ButtonsTop,
                 .width = ButtonWidth,
                 .height = ButtonHeight}},
      Label3{&Frame2, {.left = LabelLeft, .top = PathTop + LabelDrop, .width = LabelWidth, .height = 195}},
      Frame2_(Frame2) {
    placeFieldLabels();
    setLooks();
    bindButtons(Command5);
}

void TagPanel::placeFieldLabels() {
    for (int i = 0; i < int(FieldNames.size()); ++i) {
        lblFields.add(i, &Frame2_, forms::Rect{LabelLeft, rowTop(i) + LabelDrop, LabelWidth, 195});
        lblFields(i).setCaption(QString::fromLatin1(FieldNames[i]));
    }
    Label3.setCaption("Path");
}

void TagPanel::setLooks() {
    Frame2_.setForeColor(White);
    mpeginfo.setBackColor(PanelBack);
    mpeginfo.setForeColor(White);
    mpeginfo.setToolTipText("Information About Current Mp3");

    txtFilename.setBackColor(PanelBack);
    txtFilename.setForeColor(White);
    txtFilename.setToolTipText("File Path");
    txtTitle.setMaxLength(cIDV3::TitleLength);
    txtTitle.setToolTipText("Title of the Song");
    txtArtist.setMaxLength(cIDV3::ArtistLength);
    txtArtist.setToolTipText("Artist");
    txtAlbum.setMaxLength(cIDV3::AlbumLength);
    txtAlbum.setToolTipText("Album");
    txtYear.setMaxLength(cIDV3::YearLength);
    txtYear.setToolTipText("Year");
    txtComment.setMaxLength(cIDV3::CommentLength);
    txtComment.setToolTipText("Comment");
    cboGenre.setToolTipText("Genere");

    lblInfo.setCaption("Info");
    lblInfo.setBackStyle(forms::BackTransparent);
    lblInfo.setForeColor(White);
    lblInfo.setAutoSize(true);

    for (auto& label : lblFields) {
        label.setBackStyle(forms::BackTransparent);
        label.setForeColor(White);
    }
    Label3.setBackStyle(forms::BackTransparent);
    Label3.setForeColor(White);

    cmdsave.load(buttonDesign("Save"));
    cmdcancel.load(buttonDesign("Cancel All"));
    cmdremove.load(buttonDesign("Clear"));
}

void TagPanel::bindButtons(forms::CommandButton& Command5) {
    Command5.Click = [this] { Command5_Click(); };
    cmdsave.Click = [this] { cmdsave_Click(); };
    cmdcancel.Click = [this] { cmdcancel_Click(); };
    cmdremove.Click = [this] { cmdremove_Click(); };
}

void TagPanel::storeStationTexts() {
    for (forms::TextBox* box : {&txtFilename, &txtTitle, &txtArtist, &txtAlbum, &txtYear, &txtComment})
        box->setText("Not Available");
}

void TagPanel::switchButtonsOff() {
    cmdsave.setEnabled(false);
    cmdremove.setEnabled(false);
    cmdcancel.setEnabled(false);
}

cIDV3& TagPanel::tagObject() {
    if (!tag_) tag_ = std::make_unique<cIDV3>();
    return *tag_;
}

// Loads the player's file. A file without a tag selects the first genre and leaves the five
// texts as they were, so that Save would write what the fields show.
void TagPanel::Command5_Click() {
    cIDV3& tag = tagObject();
    txtFilename.setText(player_ ? player_->FileName() : QString());
    tag.setFilename(txtFilename.Text());
    if (tag.HasTag()) {
        int16_t g = static_cast<int16_t>(tag.Genre());
        tag.FillComboGenre(cboGenre, g);
        txtAlbum.setText(tag.Album());
        txtArtist.setText(tag.Artist());
        txtComment.setText(tag.Comments());
        txtTitle.setText(tag.Title());
        txtYear.setText(tag.Year());
    } else {
        int16_t first = 0;
        tag.FillComboGenre(cboGenre, first);
    }
    lblInfo.setCaption(tag.InfoString());
}

// Writes the fields into the file the panel loaded last, while the player holds a file that
// is not stopped.
void TagPanel::cmdsave_Click() {
    const int s = player_ ? player_->PlayState() : media::mpClosed;
    if (s == media::mpStopped || s == media::mpClosed) return;
    cIDV3& tag = tagObject();
    tag.setAlbum(txtAlbum.Text());
    tag.setArtist(txtArtist.Text());
    tag.setComments(txtComment.Text());
    tag.setTitle(txtTitle.Text());
    tag.setYear(txtYear.Text());
    // Until the first load the genre list is empty and nothing is selected: no genre number
    // then, so the object keeps the one it has (the loaded file's, or its initial one).
    if (cboGenre.ListIndex() >= 0) tag.setGenre(cboGenre.ListIndex());
    if (tag.WriteTag()) forms::MsgBox("Tag Saved Success Fully");
}

void TagPanel::cmdcancel_Click() { forms::MsgBox("Tag Not Saved"); }

void TagPanel::cmdremove_Click() { tagObject().ClearTag(); }
