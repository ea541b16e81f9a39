// The genre names in the forms run time's drop-down list, as the tag panel fills it.
#include "cIDV3.h"
#include "forms/forms.h"
#include "test_support.h"

#include <QComboBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// A form with a single drop-down list, given a client area wide enough to hold it.
class GenrePanel : public forms::Form {
public:
    forms::ComboBox cboGenre{this, {.left = 120, .top = 120, .width = 3000, .height = 315}};
    GenrePanel() { setClientSize(3300, 600); }
};

class GenreCombo : public ::testing::Test {
protected:
    // All forms are destroyed and pending events are processed, so the next test's
    // forms::the<GenrePanel>() builds a fresh panel.
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
    testing_support::MsgBoxRecorder boxes;
    testing_support::EndCatcher end;
};

TEST_F(GenreCombo, FillsTheDropDownListAndSelectsTheGenre) {
    auto& panel = forms::the<GenrePanel>();
    // A leftover entry: a list of 148 afterwards, not 149, shows that FillComboGenre empties the
    // list before filling it.
    panel.cboGenre.AddItem(QStringLiteral("left from the last file"));
    const cIDV3 tag;

    // 200 lies outside the 148 names, so FillComboGenre selects entry 0 ("Blues") and writes 0
    // back into `which`.
    int16_t which = 200;
    tag.FillComboGenre(panel.cboGenre, which);
    EXPECT_EQ(which, 0);
    ASSERT_EQ(panel.cboGenre.ListCount(), 148);
    EXPECT_EQ(panel.cboGenre.ListIndex(), 0);
    EXPECT_EQ(panel.cboGenre.Text(), QStringLiteral("Blues"));
    EXPECT_EQ(panel.cboGenre.List(147), QStringLiteral("Synthpop"));
    // The wrapper's Text and the underlying QComboBox must agree on the selected entry.
    EXPECT_EQ(static_cast<QComboBox*>(panel.cboGenre.widget())->currentText(), QStringLiteral("Blues"));

    // A second fill on the same list must still give 148 entries; the list is rebuilt, not
    // appended to.
    which = 17;
    tag.FillComboGenre(panel.cboGenre, which);
    EXPECT_EQ(panel.cboGenre.ListCount(), 148);
    EXPECT_EQ(panel.cboGenre.ListIndex(), 17);
    EXPECT_EQ(panel.cboGenre.Text(), QStringLiteral("Rock"));
}

}  // namespace
