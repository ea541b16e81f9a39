// The tag panel on real MP3 files that a real player holds: the loader fills the fields from the
// file's ID3v1 tag, Save writes them back only while the player holds a file it is not stopped
// on, Cancel and Clear leave the fields alone, and a station window's panel does nothing.
#include "TagPanel.h"
#include "Mp3.h"
#include "Tafm.h"
#include "media/media_controls.h"
#include "mp3_window_fixture.h"
#include "runtime/file_names.h"

#include <QFontMetrics>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// A window that hosts the panel as the player windows do: the frame, the hidden loader button
// and the older media player in the hidden frame.
class TagHost : public forms::Form {
public:
    forms::Frame Frame3{this, {.left = 0, .top = 3360, .width = 6855, .height = 1455}, "Invisibles"};
    forms::CommandButton Command5{&Frame3, {.left = 120, .top = 240, .width = 975, .height = 375}, "Command5"};
    media::MediaPlayerControl player{&Frame3, {.left = 1200, .top = 240, .width = 975, .height = 375}};
    forms::Frame Frame2{this, {.left = 0, .top = 0, .width = 6855, .height = 3255}, "File Info"};
    TagPanel tagPanel{Frame2, Command5};

    TagHost() {
        setClientSize(6855, 3255);
        Frame3.setVisible(false);
        Frame2.setBackColor(0x404040);
        player.setVolume(-600);
        tagPanel.attachPlayer(player);
    }
};

// Windows-1252 texts: "é" is byte E9, "€" byte 80.
const QByteArray TaggedTrailer =
    mp3test::trailer("Caf\xE9 Song", "Ilaiyaraaja", "Best \x80 Hits", "1987", "Side A", 17);

class TagPanelTest : public Mp3WindowTest {
protected:
    TagHost& host() { return forms::the<TagHost>(); }
    TagPanel& panel() { return host().tagPanel; }

    // What the user does: have the player hold the file, then the window loads the panel.
    // False when the player never played the file.
    [[nodiscard]] bool loadPlaying(const QString& file) {
        host().player.setFileName(file);
        // A loaded machine may take longer than the player waits for a file to open.
        if (!waitFor([this] { return host().player.PlayState() == media::mpPlaying; })) return false;
        host().Command5.setValue(true);
        return true;
    }

    std::vector<QString> fieldTexts() {
        TagPanel& p = panel();
        return {p.txtTitle.Text(), p.txtArtist.Text(), p.txtAlbum.Text(), p.txtYear.Text(), p.txtComment.Text()};
    }

    std::vector<QString> shownBoxes() const {
        std::vector<QString> prompts;
        for (const auto& call : boxes.calls()) prompts.push_back(call.prompt);
        return prompts;
    }
};

TEST_F(TagPanelTest, ATaggedFileFillsEveryFieldAndSelectsItsGenre) {
    const QString file = taggedSong("tagged.mp3", TaggedTrailer);
    ASSERT_TRUE(loadPlaying(file));

    TagPanel& p = panel();
    EXPECT_EQ(p.txtFilename.Text(), file);
    EXPECT_EQ(fieldTexts(), (std::vector<QString>{QString::fromUtf8("Café Song"), "Ilaiyaraaja",
                                                  QString::fromUtf8("Best € Hits"), "1987", "Side A"}));
    EXPECT_EQ(p.cboGenre.ListCount(), 148);
    EXPECT_EQ(p.cboGenre.ListIndex(), 17);
    EXPECT_EQ(p.cboGenre.Text(), "Rock");
    EXPECT_EQ(p.lblInfo.Caption(), p.tagObject().InfoString());
    EXPECT_TRUE(p.lblInfo.Caption().startsWith(QStringLiteral("Size: %1 bytes").arg(QFile(file).size())));
    EXPECT_TRUE(p.lblInfo.Caption().contains("32000hz")) << p.lblInfo.Caption().toStdString();
}

TEST_F(TagPanelTest, AnUntaggedFileSelectsTheFirstGenreKeepsTheTextsAndShowsItsOwnFacts) {
    ASSERT_TRUE(loadPlaying(taggedSong("tagged.mp3", TaggedTrailer, 3)));
    const std::vector<QString> before = fieldTexts();
    const QString untagged = song("plain.mp3", 5);
    ASSERT_TRUE(loadPlaying(untagged));

    TagPanel& p = panel();
    EXPECT_EQ(p.txtFilename.Text(), untagged);
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_EQ(p.cboGenre.ListIndex(), 0);
    EXPECT_TRUE(p.lblInfo.Caption().startsWith(QStringLiteral("Size: %1 bytes").arg(QFile(untagged).size())));
    EXPECT_TRUE(p.lblInfo.Caption().contains("Length: 5 seconds")) << p.lblInfo.Caption().toStdString();
}

// The MP3 window's stop leaves the player without a file; a load then has an empty path.
TEST_F(TagPanelTest, ALoadWithoutAFileKeepsTheTextsAndTheFacts) {
    ASSERT_TRUE(loadPlaying(taggedSong("tagged.mp3", TaggedTrailer)));
    const std::vector<QString> texts = fieldTexts();
    const QString info = panel().lblInfo.Caption();

    host().player.Stop();
    host().player.setFileName("");
    host().Command5.setValue(true);

    EXPECT_EQ(panel().txtFilename.Text(), "");
    EXPECT_EQ(fieldTexts(), texts);
    EXPECT_EQ(panel().lblInfo.Caption(), info);
}

TEST_F(TagPanelTest, SaveAppendsATagToAnUntaggedFileWhilePlayingOrPaused) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        const QString file = song(paused ? "paused.mp3" : "playing.mp3");
        const QByteArray audio = read(file);
        ASSERT_TRUE(loadPlaying(file));
        if (paused) host().player.Pause();

        TagPanel& p = panel();
        p.txtTitle.setText(QString::fromUtf8("Nee Partha Parvai ♪"));  // ♪ is not in Windows-1252: "?"
        p.txtArtist.setText("Hariharan");
        p.txtAlbum.setText("Hey Ram");
        p.txtYear.setText("2000");
        p.txtComment.setText("live");
        p.cboGenre.setListIndex(24);
        const size_t shown = boxes.calls().size();
        p.cmdsave_Click();

        const QByteArray bytes = read(file);
        ASSERT_EQ(bytes.size(), audio.size() + 128);
        EXPECT_EQ(bytes.left(audio.size()), audio);
        EXPECT_EQ(bytes.mid(audio.size()),
                  mp3test::trailer("Nee Partha Parvai ?", "Hariharan", "Hey Ram", "2000", "live", 24));
        ASSERT_EQ(boxes.calls().size(), shown + 1);
        EXPECT_EQ(boxes.calls().back().prompt, "Tag Saved Success Fully");
        EXPECT_EQ(boxes.calls().back().flags, 0);
        EXPECT_EQ(boxes.calls().back().caption, "TUNEWELL");
    }
}

TEST_F(TagPanelTest, SaveDoesNothingWhenStoppedClosedOrTheFileIsReadOnly) {
    const QString file = taggedSong("tagged.mp3", TaggedTrailer);
    const QByteArray original = read(file);

    const struct {
        const char* name;
        void (*prepare)(TagHost&, const QString&);
    } cases[] = {
        {"stopped", [](TagHost& h, const QString&) { h.player.Stop(); }},
        {"closed", [](TagHost& h, const QString&) { h.player.setFileName(""); }},
        {"read-only",
         [](TagHost&, const QString& f) { QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadUser); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadPlaying(file));
        panel().txtTitle.setText("Edited");
        c.prepare(host(), file);
        panel().cmdsave_Click();
        EXPECT_EQ(read(file), original);
        EXPECT_TRUE(boxes.calls().empty());
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(TagPanelTest, CancelSaysTagNotSavedAndKeepsTheEdits) {
    const QString file = taggedSong("tagged.mp3", TaggedTrailer);
    const QByteArray original = read(file);
    ASSERT_TRUE(loadPlaying(file));
    panel().txtTitle.setText("Edited title");
    panel().cboGenre.setListIndex(3);

    panel().cmdcancel_Click();

    EXPECT_EQ(shownBoxes(), std::vector<QString>{"Tag Not Saved"});
    EXPECT_EQ(panel().txtTitle.Text(), "Edited title");
    EXPECT_EQ(panel().cboGenre.ListIndex(), 3);
    EXPECT_EQ(read(file), original);
}

TEST_F(TagPanelTest, ClearBlanksTheTagInTheFileAndLeavesTheFields) {
    const QString file = taggedSong("tagged.mp3", TaggedTrailer);
    ASSERT_TRUE(loadPlaying(file));
    const std::vector<QString> texts = fieldTexts();
    const QString info = panel().lblInfo.Caption();

    panel().cmdremove_Click();

    cIDV3 reread;
    reread.setFilename(file);
    EXPECT_TRUE(reread.Title().isEmpty());
    EXPECT_TRUE(reread.Artist().isEmpty());
    EXPECT_EQ(fieldTexts(), texts);
    EXPECT_EQ(panel().lblInfo.Caption(), info);
    EXPECT_TRUE(boxes.calls().empty());
}

// Save and Clear act on the file the panel loaded last, not on the one the player holds now.
TEST_F(TagPanelTest, SaveWritesTheFileLoadedLastNotThePlayersNewOne) {
    const QString loaded = song("loaded.mp3");
    const QString other = song("other.mp3");
    const QByteArray otherBytes = read(other);
    ASSERT_TRUE(loadPlaying(loaded));
    host().player.setFileName(other);  // Add Files: the player moves on, the panel is not loaded
    panel().txtTitle.setText("For the loaded one");

    panel().cmdsave_Click();

    EXPECT_EQ(read(other), otherBytes);
    cIDV3 reread;
    reread.setFilename(loaded);
    EXPECT_EQ(reread.Title(), "For the loaded one");
}

// With no genre selected Save writes the texts and keeps the genre the object has; a Save before
// any load has no file to write and says nothing. Neither ends the program.
TEST_F(TagPanelTest, SaveWithNoGenreSelectedWritesTheTextsAndKeepsTheGenre) {
    const QString file = taggedSong("tagged.mp3", TaggedTrailer);
    host().player.setFileName(file);
    ASSERT_TRUE(waitFor([this] { return host().player.PlayState() == media::mpPlaying; }));
    panel().cmdsave_Click();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(read(file).right(128), TaggedTrailer);

    host().Command5.setValue(true);
    panel().cboGenre.setListIndex(-1);
    panel().txtTitle.setText("New title");
    panel().cmdsave_Click();

    EXPECT_EQ(shownBoxes(), std::vector<QString>{"Tag Saved Success Fully"});
    cIDV3 reread;
    reread.setFilename(file);
    EXPECT_EQ(reread.Title(), "New title");
    EXPECT_EQ(reread.Genre(), 17);
    EXPECT_EQ(end.count(), 0);
}

TEST_F(TagPanelTest, TheTextBoxesTakeTheTagsFieldLengths) {
    TagPanel& p = panel();
    const struct {
        forms::TextBox* box;
        int length;
    } cases[] = {{&p.txtTitle, 30}, {&p.txtArtist, 30}, {&p.txtAlbum, 30}, {&p.txtYear, 4}, {&p.txtComment, 30}};
    for (const auto& c : cases) {
        c.box->setText(QString(40, QLatin1Char('x')));
        EXPECT_EQ(c.box->Text().size(), c.length);
    }
}

// Tags padded with zero bytes (as encoders write them): the boxes end their texts at the first
// zero, so the year box is empty and takes "2024", the artist box takes more letters, and Save
// writes what was typed.
TEST_F(TagPanelTest, ZeroPaddedFieldsCanBeTypedOverAndSaved) {
    const QByteArray zeroPadded =
        mp3test::trailer("Journey Song", "Journey Artist", "Journey Album", "", "made by hand", 17, "TAG", '\0');
    const QString file = taggedSong("padded.mp3", zeroPadded);
    const QByteArray audio = read(file).chopped(128);
    host().Show();
    ASSERT_TRUE(loadPlaying(file));
    TagPanel& p = panel();
    EXPECT_EQ(p.txtArtist.Text(), "Journey Artist");
    EXPECT_EQ(p.txtYear.Text(), "");

    QTest::keyClicks(p.txtYear.widget(), "2024");
    QTest::keyClick(p.txtArtist.widget(), Qt::Key_End);
    QTest::keyClicks(p.txtArtist.widget(), " X");
    QTest::mouseClick(p.cmdsave.widget(), Qt::LeftButton);

    EXPECT_EQ(shownBoxes(), std::vector<QString>{"Tag Saved Success Fully"});
    const QByteArray saved = read(file);
    EXPECT_EQ(saved.left(audio.size()), audio);
    // The object pads what it is given with blanks; the untouched fields keep their texts.
    EXPECT_EQ(saved.mid(audio.size()),
              mp3test::trailer("Journey Song", "Journey Artist X", "Journey Album", "2024", "made by hand", 17));
    cIDV3 reread;
    reread.setFilename(file);
    EXPECT_EQ(reread.Artist(), "Journey Artist X");
    EXPECT_EQ(reread.Year(), "2024");
}

// Each field's name shows whole on one line in its label, and the label ends before its field.
TEST_F(TagPanelTest, EveryFieldNameFitsItsLabelBesideItsField) {
    TagPanel& p = panel();
    const struct {
        forms::Label& label;
        forms::Control& field;
    } rows[] = {{p.Label3, p.txtFilename},    {p.lblFields(0), p.txtTitle}, {p.lblFields(1), p.txtArtist},
                {p.lblFields(2), p.txtAlbum}, {p.lblFields(3), p.txtYear},  {p.lblFields(4), p.txtComment},
                {p.lblFields(5), p.cboGenre}};
    for (const auto& row : rows) {
        const QString name = row.label.Caption();
        EXPECT_LE(QFontMetrics(row.label.qtFont()).horizontalAdvance(name), row.label.pixelRect().width())
            << name.toStdString();
        EXPECT_LE(row.label.Left() + row.label.Width(), row.field.Left()) << name.toStdString();
    }
}

// A station window: stored texts, buttons off at its Load; a real click on a button is no Click.
TEST_F(TagPanelTest, AStationWindowsPanelShowsNotAvailableAndItsButtonsDoNotAnswer) {
    TagPanel& p = panel();
    host().Show();
    QTest::mouseClick(p.cmdcancel.widget(), Qt::LeftButton);
    ASSERT_EQ(shownBoxes(), std::vector<QString>{"Tag Not Saved"}) << "an enabled button answers a click";

    p.storeStationTexts();
    p.switchButtonsOff();
    for (comctl::KestrelButton* button : {&p.cmdsave, &p.cmdcancel, &p.cmdremove})
        QTest::mouseClick(button->widget(), Qt::LeftButton);

    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_FALSE(p.hasTagObject());
    EXPECT_EQ(p.txtFilename.Text(), "Not Available");
    EXPECT_EQ(fieldTexts(),
              (std::vector<QString>{"Not Available", "Not Available", "Not Available", "Not ", "Not Available"}));
}

// Old collections hold names that are not UTF-8. Picked from the MP3 window's list, such a song
// loads into the panel (tag and frame facts), Save writes its tag and Clear blanks it, each by
// the name's real bytes.
TEST_F(TagPanelTest, SongsNamedInBytesThatAreNotUtf8LoadSaveAndClearFromTheMp3WindowsList) {
    const auto readRaw = [](const QByteArray& name) {
        std::ifstream in(name.constData(), std::ios::binary);
        return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    const QByteArray folder = rt::encodeFileName(path(""));
    const struct {
        const char* made;
        QByteArray name;
        QByteArray trailer;  // empty: no tag yet
    } cases[] = {
        {"tagged.mp3", "bad\xff\xfe.mp3", TaggedTrailer},
        {"plain.mp3", "caf\xe9.mp3", {}},
    };
    for (const auto& c : cases) {
        const QString made = c.trailer.isEmpty() ? song(c.made, 5) : taggedSong(c.made, c.trailer, 5);
        ASSERT_EQ(std::rename(rt::encodeFileName(made).constData(), (folder + "/" + c.name).constData()), 0);
    }

    Mp3& w = forms::the<Mp3>();
    w.file.setPath(rt::decodeFileName(folder));
    ASSERT_EQ(w.file.ListCount(), 2);
    TagPanel& p = w.tagPanel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QByteArray file = folder + "/" + c.name;
        const QByteArray audio = readRaw(file).chopped(c.trailer.size());
        int entry = 0;
        while (entry < w.file.ListCount() && rt::encodeFileName(w.file.List(entry)) != c.name) ++entry;
        ASSERT_LT(entry, w.file.ListCount());

        w.file.setListIndex(entry);  // plays the song and loads the panel
        ASSERT_TRUE(waitFor([&] { return w.player.PlayState() == media::mpPlaying; }));
        ASSERT_EQ(rt::encodeFileName(p.txtFilename.Text()), file);
        EXPECT_TRUE(
            p.lblInfo.Caption().startsWith(QStringLiteral("Size: %1 bytes").arg(audio.size() + c.trailer.size())))
            << p.lblInfo.Caption().toStdString();
        EXPECT_TRUE(p.lblInfo.Caption().contains("Length: 5 seconds")) << p.lblInfo.Caption().toStdString();
        if (!c.trailer.isEmpty()) {
            EXPECT_EQ(p.txtTitle.Text(), QString::fromUtf8("Café Song"));
            EXPECT_EQ(p.cboGenre.ListIndex(), 17);
        }

        p.txtTitle.setText("Saved by its bytes");
        p.txtArtist.setText("Hariharan");
        p.txtAlbum.setText("Hey Ram");
        p.txtYear.setText("2000");
        p.txtComment.setText("live");
        p.cboGenre.setListIndex(24);
        const size_t shown = boxes.calls().size();
        p.cmdsave_Click();
        ASSERT_EQ(boxes.calls().size(), shown + 1);
        EXPECT_EQ(boxes.calls().back().prompt, "Tag Saved Success Fully");
        const QByteArray saved = readRaw(file);
        EXPECT_EQ(saved.left(audio.size()), audio);
        EXPECT_EQ(saved.mid(audio.size()),
                  mp3test::trailer("Saved by its bytes", "Hariharan", "Hey Ram", "2000", "live", 24));

        // Read back through the panel: the loader shows what Save wrote.
        p.txtTitle.setText("");
        w.Command5.setValue(true);
        EXPECT_EQ(p.txtTitle.Text(), "Saved by its bytes");
        EXPECT_EQ(p.cboGenre.ListIndex(), 24);

        p.cmdremove_Click();
        EXPECT_EQ(readRaw(file).right(128).left(127), QByteArray(127, '\0'));
    }
}

// The panel in the real windows: the Tamil window's, off from its Load on; the MP3 window's, empty
// and usable.
TEST_F(TagPanelTest, TheStationWindowsPanelIsOffFromLoadAndTheMp3WindowsIsOn) {
    Tafm& station = forms::the<Tafm>();
    station.Show();
    TagPanel& off = station.tagPanel;
    EXPECT_EQ(station.Frame2.Width(), 7215);
    EXPECT_EQ(station.Frame2.Height(), 3375);
    EXPECT_EQ(off.txtTitle.Text(), "Not Available");
    EXPECT_EQ(off.txtYear.Text(), "Not ");
    for (comctl::KestrelButton* button : {&off.cmdsave, &off.cmdcancel, &off.cmdremove}) {
        EXPECT_FALSE(button->Enabled());
        QTest::mouseClick(button->widget(), Qt::LeftButton);
    }
    EXPECT_TRUE(boxes.calls().empty());

    Mp3& mp3 = forms::the<Mp3>();
    TagPanel& on = mp3.tagPanel;
    EXPECT_EQ(mp3.Frame2.Width(), 6855);
    EXPECT_EQ(mp3.Frame2.Height(), 3255);
    EXPECT_EQ(on.txtTitle.Text(), "");
    EXPECT_EQ(on.lblInfo.Caption(), "Info");
    for (comctl::KestrelButton* button : {&on.cmdsave, &on.cmdcancel, &on.cmdremove}) EXPECT_TRUE(button->Enabled());
}

}  // namespace
