// The region chooser: its shape, the hot spots and their stacking, the connection test with its
// two boxes, the two buttons, and the drag by the map.
#include "Mainmap.h"
#include "Afm.h"
#include "Malfm.h"
#include "Tafm.h"
#include "kanna.h"
#include "station_fixture.h"

#include <QMouseEvent>

namespace {

// Pixels of the chooser's client area.
constexpr QPoint Sea{30, 400};      // west of the coast, outside the outline
constexpr QPoint BareMap{115, 40};  // on the land, on no hot spot
// Each `Over` point lies where two hot spots overlap; the first name is the region expected to win
// there, as the online test checks.
constexpr QPoint KannadaOverMalayalam{180, 228};
constexpr QPoint Tn2OverMalayalam{208, 268};
constexpr QPoint Tn3OverMalayalam{212, 320};
constexpr QPoint KannadaOverTelugu{240, 100};
constexpr QPoint TeluguOnly{350, 60};
constexpr QPoint MalayalamOnly{185, 300};
constexpr QPoint TamilOnly{280, 250};

// Returns the one visible station window, or null when none or more than one is visible.
// `isLoaded` is checked before `forms::the`, because `forms::the` would load a window just by
// being asked.
forms::Form* visibleStationWindow() {
    forms::Form* shown = nullptr;
    int count = 0;
    auto look = [&](forms::Form* window) {
        if (window && window->Visible()) {
            shown = window;
            ++count;
        }
    };
    look(forms::isLoaded<Tafm>() ? &forms::the<Tafm>() : nullptr);
    look(forms::isLoaded<Afm>() ? &forms::the<Afm>() : nullptr);
    look(forms::isLoaded<Malfm>() ? &forms::the<Malfm>() : nullptr);
    look(forms::isLoaded<kanna>() ? &forms::the<kanna>() : nullptr);
    return count == 1 ? shown : nullptr;
}

// Builds the event with an explicit button and held buttons, so that right-button drags and
// button-less moves can be sent, straight to the widget.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TEST_F(StationTest, ChooserIsCutToTheOutlineOfTheLand) {
    auto& chooser = forms::the<Mainmap>();
    const QRegion shape = chooser.widget()->mask();
    ASSERT_FALSE(shape.isEmpty());
    // The mask's bounds are fixed pixel corners; the points checked below fall inside and outside
    // it.
    EXPECT_EQ(shape.boundingRect(), QRect(QPoint(95, 4), QPoint(515, 375)));
    for (QPoint inside : {BareMap, TamilOnly, QPoint(220, 370)}) EXPECT_TRUE(shape.contains(inside)) << inside.x();
    for (QPoint outside : {Sea, QPoint(500, 300), QPoint(300, 2), QPoint(520, 420)})
        EXPECT_FALSE(shape.contains(outside)) << outside.x();
}

TEST_F(StationTest, OnlineARegionOpensItsStationWindowTheEarlierHotSpotWinning) {
    // Without a connected interface, clicks take the offline path, so the test is skipped instead.
    if (!station_testing::connectMachine()) GTEST_SKIP() << "cannot make a connected interface here";
    const struct {
        QPoint at;
        const char* expected;
    } cases[] = {
        {KannadaOverMalayalam, "kanna"},
        {Tn2OverMalayalam, "Tafm"},
        {Tn3OverMalayalam, "Tafm"},
        {KannadaOverTelugu, "kanna"},
        {TeluguOnly, "Afm"},
        {MalayalamOnly, "Malfm"},
        {TamilOnly, "Tafm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected + std::string(" at ") + std::to_string(c.at.x()) + "," + std::to_string(c.at.y()));
        auto& chooser = forms::the<Mainmap>();
        chooser.Show();
        clickAt(chooser, c.at);
        // Exactly one station window must now be visible; any other count yields null and fails.
        forms::Form* opened = visibleStationWindow();
        ASSERT_NE(opened, nullptr);
        // The chain falls through to "kanna" when the window is none of the first three, which is
        // sound only because `visibleStationWindow` returns one of the four.
        const char* name = opened == (forms::isLoaded<Tafm>() ? &forms::the<Tafm>() : nullptr)     ? "Tafm"
                           : opened == (forms::isLoaded<Afm>() ? &forms::the<Afm>() : nullptr)     ? "Afm"
                           : opened == (forms::isLoaded<Malfm>() ? &forms::the<Malfm>() : nullptr) ? "Malfm"
                                                                                                   : "kanna";
        EXPECT_STREQ(name, c.expected);
        EXPECT_FALSE(chooser.Visible());
        EXPECT_TRUE(boxes.calls().empty());
        // Destroys every window, so that each case starts with no station window loaded.
        forms::destroyAllWindows();
    }
}

TEST_F(StationTest, OfflineARegionSaysSoTwiceWhileHiddenThenTheChooserReturns) {
    auto& chooser = forms::the<Mainmap>();
    chooser.Show();
    std::vector<std::pair<rt::MsgBoxCall, bool>> seen;  // each box, and whether the chooser showed
    // Records each box together with whether the chooser was visible at that moment, and answers
    // OK so the code goes on.
    rt::setMsgBoxResponder([&](const rt::MsgBoxCall& call) {
        seen.emplace_back(call, chooser.Visible());
        return int(rt::MsgBoxOk);
    });
    for (QPoint region : {TamilOnly, Tn2OverMalayalam, TeluguOnly, KannadaOverMalayalam, MalayalamOnly}) {
        seen.clear();
        clickAt(chooser, region);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].first.prompt, "You Dont have internet Connection to Continue");
        EXPECT_EQ(seen[0].first.flags, 16);
        EXPECT_EQ(seen[0].first.caption, "Connection Problem");
        EXPECT_EQ(seen[1].first.prompt, "Please check your connection and try again");
        EXPECT_EQ(seen[1].first.flags, 64);
        EXPECT_EQ(seen[1].first.caption, "Connection Problem");
        // Both boxes appear while the chooser is hidden; it only returns after the second one.
        EXPECT_FALSE(seen[0].second);
        EXPECT_FALSE(seen[1].second);
        EXPECT_TRUE(chooser.Visible());
    }
    // Resets the responder, so that later tests get the default behaviour.
    rt::setMsgBoxResponder({});
    // An offline click must leave every station window unloaded.
    EXPECT_FALSE(forms::isLoaded<Tafm>() || forms::isLoaded<Afm>() || forms::isLoaded<Malfm>() ||
                 forms::isLoaded<kanna>());
}

TEST_F(StationTest, Mp3ButtonOpensTheMp3WindowEvenOffline) {
    auto& chooser = forms::the<Mainmap>();
    chooser.Show();
    // The machine counts as offline here, yet the button still works through the `showMp3Window`
    // navigation entry.
    EXPECT_FALSE(chooser.CheckInternetConnection());
    QWidget* button = chooser.KestrelButton1.widget();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    EXPECT_EQ(windows.calls, QStringList{"showMp3Window"});
    EXPECT_FALSE(chooser.Visible());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(StationTest, ExitButtonEndsTheProgramWithAStationWindowOpen) {
    auto& chooser = forms::the<Mainmap>();
    forms::the<Tafm>().Show();
    chooser.Show();
    QWidget* button = chooser.KestrelButton2.widget();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // Exit calls End once, even with a station window open, and shows no box.
    EXPECT_EQ(end.count(), 1);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(StationTest, TheMapIsDraggedWithAnyButtonAndALeftClickOnItGivesAHint) {
    auto& chooser = forms::the<Mainmap>();
    chooser.Show();
    chooser.Move(3000, 1500);
    QWidget* w = chooser.widget();

    // Right button: the window follows the pointer's travel, and no hint follows.
    sendMouse(w, QEvent::MouseButtonPress, BareMap, Qt::RightButton, Qt::RightButton);
    sendMouse(w, QEvent::MouseMove, BareMap + QPoint(40, 25), Qt::NoButton, Qt::RightButton);
    // Pixels become twips ×15: 40 pixels of travel move Left by 600 twips.
    EXPECT_EQ(chooser.Left(), 3000 + 40 * 15);
    EXPECT_EQ(chooser.Top(), 1500 + 25 * 15);
    // The window moved under the pointer: the grabbed point is under it again, so the next
    // travel is measured from there.
    sendMouse(w, QEvent::MouseMove, BareMap + QPoint(-10, 5), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(chooser.Left(), 3000 + 30 * 15);
    EXPECT_EQ(chooser.Top(), 1500 + 30 * 15);
    sendMouse(w, QEvent::MouseButtonRelease, BareMap + QPoint(-10, 5), Qt::RightButton, Qt::NoButton);
    sendMouse(w, QEvent::MouseMove, BareMap + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(chooser.Left(), 3000 + 30 * 15);  // released: no more dragging
    EXPECT_TRUE(boxes.calls().empty());

    // A left press and release on the bare map answers with the hint.
    clickAt(chooser, BareMap);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, "Please Select Appropriate Place");
    EXPECT_EQ(boxes.calls()[0].flags, 0);
    EXPECT_EQ(boxes.calls()[0].caption, "TUNEWELL");
    EXPECT_TRUE(chooser.Visible());
}

// Because `sendEvent` hands the events straight to the widget, the mask does not filter them here;
// the chooser's own handling must leave presses outside the outline without effect.
TEST_F(StationTest, APressOutsideTheOutlineReachesNothing) {
    auto& chooser = forms::the<Mainmap>();
    chooser.Show();
    chooser.Move(3000, 1500);
    QWidget* w = chooser.widget();
    for (QPoint outside : {Sea, QPoint(500, 300)}) {
        sendMouse(w, QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w, QEvent::MouseMove, outside + QPoint(20, 20), Qt::NoButton, Qt::LeftButton);
        sendMouse(w, QEvent::MouseButtonRelease, outside + QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
        clickAt(chooser, outside);
    }
    EXPECT_EQ(chooser.Left(), 3000);
    EXPECT_EQ(chooser.Top(), 1500);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(chooser.Visible());
}

}  // namespace
