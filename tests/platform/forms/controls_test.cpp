// The intrinsic controls' own rules: text boxes end text at a zero and cut it to MaxLength,
// labels raise Change only on a real change, option buttons form one group per container, lists
// and check boxes raise Click.
#include "forms_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace {

class Boxes : public forms::Form {
public:
    forms::TextBox percent{this, {.left = 0, .top = 0, .width = 615, .height = 285}};
    forms::Label caption{this, {.left = 0, .top = 600, .width = 1500, .height = 300}};
    forms::Label fitted{this, {.left = 0, .top = 1200}};
    int textChanges = 0;
    int captionChanges = 0;
    Boxes() {
        percent.setMaxLength(4);
        percent.Change = [this] { ++textChanges; };
        caption.Change = [this] { ++captionChanges; };
        fitted.setAutoSize(true);
    }
};

TEST_F(FormsTest, ATextBoxCutsTextSetByCodeToMaxLength) {
    auto& window = forms::the<Boxes>();
    const struct {
        const char* set;
        const char* shown;
        int changes;
    } cases[] = {
        {"61.0352", "61.0", 1},  // cut to four characters
        {"61.0999", "61.0", 1},  // cuts to the same text: no change
        {"N/A", "N/A", 2},
        {"", "", 3},
    };
    for (const auto& c : cases) {
        window.percent.setText(c.set);
        EXPECT_EQ(window.percent.Text(), c.shown) << c.set;
        EXPECT_EQ(window.textChanges, c.changes) << c.set;
    }
    // The box holds a C string: text ends at its first zero character, and only what comes
    // before it counts against MaxLength (four zero bytes make an empty box, not a full one).
    const QChar zero(u'\0');
    window.percent.setText(QString(4, zero));
    EXPECT_EQ(window.percent.Text(), "");
    EXPECT_EQ(window.textChanges, 3);
    window.percent.setText("19" + QString(zero) + "99");
    EXPECT_EQ(window.percent.Text(), "19");
    EXPECT_EQ(window.textChanges, 4);
    forms::TextBox made{&window, {.left = 0, .top = 2000, .width = 615, .height = 285}, "N/A" + QString(zero) + "x"};
    EXPECT_EQ(made.Text(), "N/A");

    // Lowering MaxLength cuts the text already there.
    window.percent.setMaxLength(0);
    window.percent.setText("123456");
    window.percent.setMaxLength(2);
    EXPECT_EQ(window.percent.Text(), "12");

    // Typing by the user is held to the limit too, and raises Change from the event loop.
    window.Show();
    window.percent.setText("");
    const int before = window.textChanges;
    QTest::keyClicks(window.percent.widget(), "789");
    EXPECT_EQ(window.percent.Text(), "78");
    EXPECT_EQ(window.textChanges, before + 2);
}

TEST_F(FormsTest, ALabelRaisesChangeOnlyWhenItsCaptionChanges) {
    auto& window = forms::the<Boxes>();
    for (const char* text : {"100", "100", "99", "99", "", ""}) window.caption.setCaption(text);
    EXPECT_EQ(window.captionChanges, 3);

    // A label sized to its text: wider text, wider label; the width is whole pixels in twips.
    window.fitted.setCaption("Playing");
    const double shortWidth = window.fitted.Width();
    window.fitted.setCaption("Playing  Hi Fm");
    EXPECT_GT(window.fitted.Width(), shortWidth);
    EXPECT_EQ(static_cast<int>(window.fitted.Width()) % 15, 0);
    EXPECT_GT(window.fitted.Height(), 0);
    // A trailing blank is part of the width (the title marquee turns at 10320 minus it).
    window.fitted.setCaption("Jey Fm");
    const double withoutBlank = window.fitted.Width();
    window.fitted.setCaption("Jey Fm ");
    EXPECT_GT(window.fitted.Width(), withoutBlank);
    // A mnemonic's ampersand takes no room.
    window.fitted.setCaption("&Hide");
    const double mnemonic = window.fitted.Width();
    window.fitted.setCaption("Hide");
    EXPECT_DOUBLE_EQ(window.fitted.Width(), mnemonic);
}

// Where a caption-less option button takes a click: its round indicator at the left.
QPoint indicatorOf(const forms::OptionButton& option) { return {6, option.widget()->height() / 2}; }

class Options : public forms::Form {
public:
    forms::PictureBox left{this, {.left = 0, .top = 0, .width = 1500, .height = 900}};
    forms::OptionButton leftOn{&left, {.left = 0, .top = 0, .width = 600, .height = 300}};
    forms::OptionButton leftOff{&left, {.left = 0, .top = 300, .width = 600, .height = 300}};
    forms::PictureBox right{this, {.left = 1500, .top = 0, .width = 1500, .height = 900}};
    forms::OptionButton rightOn{&right, {.left = 0, .top = 0, .width = 600, .height = 300}};
    forms::OptionButton rightOff{&right, {.left = 0, .top = 300, .width = 600, .height = 300}};
    std::vector<std::string> clicks;
    Options() {
        leftOn.setValue(true);
        rightOn.setValue(true);
        leftOn.Click = [this] { clicks.push_back("leftOn"); };
        leftOff.Click = [this] { clicks.push_back("leftOff"); };
        rightOff.Click = [this] { clicks.push_back("rightOff"); };
    }
};

TEST_F(FormsTest, TheOptionsOfOneContainerFormOneGroup) {
    auto& window = forms::the<Options>();
    window.Show();
    QTest::mouseClick(window.leftOff.widget(), Qt::LeftButton, Qt::NoModifier, indicatorOf(window.leftOff));
    EXPECT_TRUE(window.leftOff.Value());
    EXPECT_FALSE(window.leftOn.Value());
    EXPECT_TRUE(window.rightOn.Value());  // the other container's group is untouched
    EXPECT_FALSE(static_cast<QRadioButton*>(window.leftOn.widget())->isChecked());

    // A second click on the selected option keeps it selected and clicks again.
    QTest::mouseClick(window.leftOff.widget(), Qt::LeftButton, Qt::NoModifier, indicatorOf(window.leftOff));
    EXPECT_TRUE(static_cast<QRadioButton*>(window.leftOff.widget())->isChecked());

    // Code: Value = True selects and clicks; an option already selected does not click.
    window.rightOff.setValue(true);
    window.rightOff.setValue(true);
    EXPECT_FALSE(window.rightOn.Value());
    EXPECT_EQ(window.clicks, (std::vector<std::string>{"leftOff", "leftOff", "rightOff"}));
}

class Lists : public forms::Form {
public:
    forms::ComboBox combo{this, {.left = 0, .top = 0, .width = 3000, .height = 315}};
    forms::CheckBox check{this, {.left = 0, .top = 600, .width = 1500, .height = 300}, "Link"};
    forms::CommandButton hidden{this, {.left = 0, .top = 1200, .width = 900, .height = 300}, "stss"};
    int comboClicks = 0;
    int checkClicks = 0;
    int buttonClicks = 0;
    Lists() {
        combo.Click = [this] { ++comboClicks; };
        check.Click = [this] { ++checkClicks; };
        hidden.Click = [this] { ++buttonClicks; };
        hidden.setVisible(false);
    }
};

TEST_F(FormsTest, ADropDownListAndACheckBoxClickOnChoicesByUserAndCode) {
    auto& window = forms::the<Lists>();
    EXPECT_EQ(window.combo.ListIndex(), -1);
    window.combo.AddItem("Blues");
    window.combo.AddItem("Rock");
    window.combo.AddItem("Country", 1);
    EXPECT_EQ(window.combo.ListIndex(), -1);  // adding selects nothing
    EXPECT_EQ(window.combo.ListCount(), 3);
    EXPECT_EQ(window.combo.List(1), "Country");
    window.combo.setListIndex(2);
    EXPECT_EQ(window.combo.Text(), "Rock");
    EXPECT_EQ(window.comboClicks, 1);
    EXPECT_THROW(window.combo.setListIndex(3), rt::RuntimeError);
    window.combo.Clear();
    EXPECT_EQ(window.combo.ListIndex(), -1);
    try {
        window.combo.setListIndex(0);  // an empty list has no first entry
        ADD_FAILURE();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
    }

    window.Show();
    window.check.setValue(forms::Checked);
    EXPECT_EQ(window.checkClicks, 1);
    QTest::mouseClick(window.check.widget(), Qt::LeftButton, Qt::NoModifier, {5, window.check.widget()->height() / 2});
    EXPECT_EQ(window.check.Value(), forms::Unchecked);
    EXPECT_EQ(window.checkClicks, 2);

    // A hidden button serves as a procedure through Value.
    window.hidden.setValue(true);
    EXPECT_EQ(window.buttonClicks, 1);
}

class Menus : public forms::Form {
public:
    forms::Menu tray{this, "Systray"};
    forms::Menu restore{&tray, "Restore"};
    forms::Menu separator{&tray, "-"};
    forms::Menu exitItem{&tray, "Exit"};
    std::string chosen;
    Menus() {
        tray.setVisible(false);
        restore.Click = [this] { chosen = "Restore"; };
        exitItem.Click = [this] { chosen = "Exit"; };
    }
};

TEST_F(FormsTest, APopupMenuRunsTheChosenItemsClickBeforeItReturns) {
    auto& window = forms::the<Menus>();
    std::vector<QString> seen;
    forms::setPopupMenuResponder([&](const forms::Menu& menu) -> forms::Menu* {
        for (forms::Menu* item : menu.items()) seen.push_back(item->Caption());
        return menu.items().back();
    });
    window.PopupMenu(window.tray);
    EXPECT_EQ(window.chosen, "Exit");
    EXPECT_EQ(seen, (std::vector<QString>{"Restore", "-", "Exit"}));
    EXPECT_TRUE(window.separator.isSeparator());
}

}  // namespace

namespace {

class FittedTexts : public forms::Form {
public:
    forms::Label text{this, {.left = 150, .top = 150}};
    FittedTexts() {
        setBackColor(0xFFFFFF);
        text.setAutoSize(true);
        text.setBackStyle(forms::BackTransparent);
        text.setForeColor(0);
    }
};

int darkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250) ++count;
    return count;
}

}  // namespace

// A label sized to its text shows all of it: the ink of a last glyph that reaches past its
// advance (a dot, an italic letter) is not cut off at the label's edge.
TEST_F(FormsTest, ALabelSizedToItsTextShowsAllOfItsInk) {
    auto& window = forms::the<FittedTexts>();
    window.setClientSize(6000, 1500);
    window.Show();
    const struct {
        const char* caption;
        forms::Font font;
    } cases[] = {
        {"Loading Program...", {.name = "Arial", .size = 8.25, .bold = true}},
        {"Version 3.0.0", {.name = "Arial", .size = 11.25, .bold = true, .italic = true}},
        {"TUNEWELL", {.name = "Arial", .size = 20.25, .bold = true, .italic = true}},
        {"Internet", {.name = "Times New Roman", .size = 8.25, .bold = true}},
    };
    for (const auto& c : cases) {
        window.text.setFont(c.font);
        window.text.setCaption(c.caption);
        const QImage shown = window.widget()->grab().toImage();
        // The same text drawn with all the room it wants.
        QImage free(shown.size(), QImage::Format_RGB32);
        free.fill(Qt::white);
        QPainter painter(&free);
        painter.setFont(window.text.qtFont());
        painter.setPen(Qt::black);
        painter.drawText(QRect(40, 10, 600, 80), Qt::AlignLeft | Qt::AlignTop, c.caption);
        painter.end();
        EXPECT_EQ(darkPixels(shown), darkPixels(free)) << c.caption;
    }
}
