// The Tamil window's 62 station buttons: their places, captions and fonts in the station frame,
// and the hover highlight under a real pointer, the upper of two overlapping buttons taking it.
#include "tafm_fixture.h"

#include <QWidget>

namespace {

using station_testing::tamilRow;

// The names of the buttons that are highlighted now.
QStringList highlighted(Tafm& w) {
    QStringList names;
    for (const StationEntry& row : TamilStations)
        if (w.stations.button(row.ButtonName)->HoverHighlight() == 1) names << QString(row.ButtonName);
    return names;
}

// A point of the station frame (twips from its top-left corner) in the window's pixels.
QPoint inFrame(Tafm& w, int x, int y) { return w.file.widget()->mapTo(w.widget(), QPoint(x / 15, y / 15)); }

class TafmButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        testing_support::registerSylvaneForTests();
    }
    void TearDown() override {
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }

    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    testing_support::NavigationRecorder windows;
    sys::testing::MemoryMixer card;
};

TEST_F(TafmButtonsTest, EveryStationHasItsButtonAtItsPlaceWithItsCaptionAndFont) {
    Tafm& w = forms::the<Tafm>();
    ASSERT_EQ(w.stations.count(), 62);
    for (const StationButtonPlace& place : TamilButtonPlaces) {
        SCOPED_TRACE(place.ButtonName.data());
        comctl::KestrelButton* button = w.stations.button(place.ButtonName);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->widget()->parentWidget(), w.file.widget());
        EXPECT_EQ(button->Left(), place.Left);
        EXPECT_EQ(button->Top(), place.Top);
        EXPECT_EQ(button->Width(), place.Width);
        EXPECT_EQ(button->Height(), 615);
        EXPECT_EQ(button->Caption(), QString(tamilRow(place.ButtonName.data()).ButtonCaption));
        EXPECT_EQ(button->Font().name, "Times New Roman");
        EXPECT_TRUE(button->Font().bold);
        EXPECT_EQ(button->Font().size, place.ButtonName == QLatin1String("s31") ? 9 : 8.25);
        EXPECT_EQ(button->BackColor(), 0x404040u);
    }
    // The stacking order of the window description: each button lies above every later one.
    const QObjectList stack = w.file.widget()->children();
    auto position = [&](QLatin1String name) { return stack.indexOf(w.stations.button(name)->widget()); };
    for (size_t i = 1; i < TamilButtonPlaces.size(); ++i)
        EXPECT_GT(position(TamilButtonPlaces[i - 1].ButtonName), position(TamilButtonPlaces[i].ButtonName))
            << TamilButtonPlaces[i - 1].ButtonName.data() << " above " << TamilButtonPlaces[i].ButtonName.data();
}

TEST_F(TafmButtonsTest, ThePointerHighlightsTheButtonItIsOverAndInAnOverlapOnlyTheUpperOne) {
    Tafm& w = forms::the<Tafm>();
    w.Show();
    w.setWidth(18990);  // wide: the station frame in view
    QWidget* surface = w.widget();
    const QPoint face = QPoint(100, 100);
    QTest::mouseMove(surface, face);

    const struct {
        int x, y;           // twips in the station frame
        const char* upper;  // the button that lights up
    } points[] = {
        {600, 100, "s1"},    {1200, 100, "S14"},   // s1 and S14 overlap: S14 lies above
        {1800, 100, "S14"},  {2300, 2500, "s31"},  // s18 and s31 overlap: s31 lies above
        {3000, 2500, "s31"}, {3500, 2500, "s44"},  // s31 and s44 overlap: s44 lies above
        {4000, 1300, "s42"}, {4700, 1300, "s42"},  // s42 and s55 overlap: s42 lies above
        {5300, 1300, "s55"}, {5000, 1900, "s43"},  // s43 and s56 overlap: s43 lies above
        {5400, 1900, "s56"},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.upper + std::string(" at ") + std::to_string(p.x) + "," + std::to_string(p.y));
        QTest::mouseMove(surface, inFrame(w, p.x, p.y));
        EXPECT_EQ(highlighted(w), QStringList{p.upper});
    }
    // Leaving for the face un-highlights it.
    QTest::mouseMove(surface, face);
    EXPECT_TRUE(highlighted(w).isEmpty());
}

}  // namespace
