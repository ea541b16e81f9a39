// The transport hot spots and shortcuts of a station window (the Tamil window), driven by real
// mouse and key events: hover, pressed and hover again, the face clearing them, the station
// windows' clicks, and the Ctrl shortcuts with their exact shift test.
#include "Tafm.h"
#include "forms/textbox.h"
#include "live_stream.h"
#include "player_fixture.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

using player_testing::waitFor;

// The pointer moves over a window's client area at a pixel, with the given buttons held.
void moveTo(QWidget* widget, QPoint pixel, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pixel), widget->mapToGlobal(QPointF(pixel)), Qt::NoButton, held,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

QPoint middleOf(const forms::Control& control) { return control.pixelRect().center(); }

// A point of the face that no control covers: only the skin picture `Main` lies there.
const QPoint BareFace{200, 20};

class TransportTest : public PlayerWindowTest {
protected:
    Tafm& shown() {
        Tafm& w = forms::the<Tafm>();
        w.Show();
        return w;
    }
    // Ticks the system clock until `done` holds, at most `limit` ticks.
    bool tickUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int tick = 0; tick < limit && !done(); ++tick) clock.advanceTicks(1);
        return done();
    }
    QStringList boxTexts() const {
        QStringList texts;
        for (const auto& call : boxes.calls()) texts << call.prompt;
        return texts;
    }
};

struct HotSpotCase {
    const char* name;
    forms::Label Tafm::*spot;
    forms::Image Tafm::*hover;
    forms::Image Tafm::*pressed;
    bool Tafm::*flag;
};

const HotSpotCase hotSpots[] = {
    {"previous", &Tafm::previous, &Tafm::pre, &Tafm::prep, &Tafm::PreviousHover},
    {"stop", &Tafm::stop, &Tafm::stp, &Tafm::stpp, &Tafm::StopHover},
    {"play", &Tafm::play, &Tafm::ply, &Tafm::plyp, &Tafm::PlayHover},
    {"next", &Tafm::next, &Tafm::nxt, &Tafm::nxtp, &Tafm::NextHover},
};

TEST_F(TransportTest, HoverPressedHoverAndHiddenAgainOnEachHotSpot) {
    Tafm& w = shown();
    QWidget* face = w.widget();
    for (const HotSpotCase& c : hotSpots) {
        SCOPED_TRACE(c.name);
        forms::Image& hover = w.*c.hover;
        forms::Image& pressed = w.*c.pressed;
        const QPoint at = middleOf(w.*c.spot);

        moveTo(face, at);
        EXPECT_TRUE(hover.Visible());
        EXPECT_FALSE(pressed.Visible());
        EXPECT_TRUE(w.*c.flag);

        QTest::mousePress(face, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(hover.Visible());
        EXPECT_TRUE(pressed.Visible());
        // Moves with the button held leave the pressed picture.
        moveTo(face, at + QPoint(2, 1), Qt::LeftButton);
        EXPECT_FALSE(hover.Visible());
        EXPECT_TRUE(pressed.Visible());

        QTest::mouseRelease(face, Qt::LeftButton, Qt::NoModifier, at + QPoint(2, 1));
        EXPECT_TRUE(hover.Visible());
        EXPECT_FALSE(pressed.Visible());

        moveTo(face, BareFace);
        EXPECT_FALSE(hover.Visible());
        EXPECT_FALSE(pressed.Visible());
        EXPECT_FALSE(w.*c.flag);
    }
}

TEST_F(TransportTest, MovingStraightToANeighbourLeavesBothHoverPicturesUntilTheFace) {
    Tafm& w = shown();
    moveTo(w.widget(), middleOf(w.stop));
    moveTo(w.widget(), middleOf(w.play));
    EXPECT_TRUE(w.stp.Visible());
    EXPECT_TRUE(w.ply.Visible());
    moveTo(w.widget(), BareFace);
    EXPECT_FALSE(w.stp.Visible());
    EXPECT_FALSE(w.ply.Visible());
}

TEST_F(TransportTest, PauseOnAStationWindowShowsNothingAndDoesNothing) {
    Tafm& w = shown();
    moveTo(w.widget(), middleOf(w.pausel));
    QTest::mouseClick(w.widget(), Qt::LeftButton, Qt::NoModifier, middleOf(w.pausel));
    EXPECT_FALSE(w.pause.Visible());
    EXPECT_FALSE(w.pausep.Visible());
    EXPECT_FALSE(w.PauseHover);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(TransportTest, TheFaceSetsLabel2sTooltipFromTheHeightState) {
    Tafm& w = shown();
    EXPECT_EQ(w.Label2.ToolTipText(), "") << "nothing sets it before the pointer reaches the face";
    moveTo(w.widget(), BareFace);
    EXPECT_EQ(w.Label2.ToolTipText(), "Show Info List");
    w.Label6.setEnabled(false);  // the window is tall
    moveTo(w.widget(), BareFace);
    EXPECT_EQ(w.Label2.ToolTipText(), "Hide info list");
}

TEST_F(TransportTest, StopStopsTheStreamAndTheActivityPictureAndParksTheTitleWhileThePollRuns) {
    Tafm& w = shown();
    w.pstate.Play();
    w.sts.setEnabled(true);
    w.scr1.setEnabled(true);
    w.scr2.setEnabled(true);
    w.fName.setLeft(4000);

    QTest::mouseClick(w.widget(), Qt::LeftButton, Qt::NoModifier, middleOf(w.stop));

    EXPECT_EQ(w.pstate.PlayState(), 0);
    EXPECT_FALSE(w.scr1.Enabled());
    EXPECT_FALSE(w.scr2.Enabled());
    EXPECT_EQ(w.fName.Left(), 10320);
    EXPECT_TRUE(w.sts.Enabled());
    EXPECT_TRUE(w.stp.Visible()) << "the click comes after the release";
}

TEST_F(TransportTest, PreviousPlayAndNextPointToTheStationListAndWidenANarrowWindow) {
    for (forms::Label Tafm::*spot : {&Tafm::previous, &Tafm::play, &Tafm::next}) {
        Tafm& w = shown();
        ASSERT_LE(w.Width(), 12885);
        // The box comes first: the window is still narrow while it shows.
        double widthWhileBoxShows = 0;
        rt::setMsgBoxResponder([&](const rt::MsgBoxCall& call) {
            EXPECT_EQ(call.prompt, "Please click Requried Channels");
            EXPECT_EQ(call.flags, 0);
            EXPECT_EQ(call.caption, "TUNEWELL");
            widthWhileBoxShows = w.Width();
            return int(rt::MsgBoxOk);
        });
        QTest::mouseClick(w.widget(), Qt::LeftButton, Qt::NoModifier, middleOf(w.*spot));
        EXPECT_LE(widthWhileBoxShows, 12885);
        EXPECT_TRUE(tickUntil([&] { return w.Width() >= 18990; })) << "the window widens after the box";
        forms::destroyAllWindows();
    }
}

// The key goes to the focused control of the window, as the keyboard sends it.
void press(QWidget* focused, Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(focused, key, modifiers); }

TEST_F(TransportTest, OnlyExactlyCtrlWithPNRSRunsAShortcutAndTheKeyStillReachesTheFocusedControl) {
    Tafm& w = shown();
    // A control in the station frame has the focus, as a station button would.
    forms::TextBox focused{&w.file, {120, 120, 1500, 300}};
    QList<int> keysSeen;
    focused.KeyDown = [&](int& KeyCode, int) { keysSeen << KeyCode; };
    focused.SetFocus();
    QCoreApplication::processEvents();

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool box;    // previous, play and next show the box
        bool parks;  // stop parks the title
    };
    const Case cases[] = {
        {Qt::Key_P, Qt::ControlModifier, true, false},
        {Qt::Key_N, Qt::ControlModifier, true, false},
        {Qt::Key_R, Qt::ControlModifier, true, false},
        {Qt::Key_S, Qt::ControlModifier, false, true},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, false, false},
        {Qt::Key_N, Qt::NoModifier, false, false},
        {Qt::Key_R, Qt::ShiftModifier, false, false},
        {Qt::Key_X, Qt::ControlModifier, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        keysSeen.clear();
        w.scr1.setEnabled(true);
        w.fName.setLeft(4000);
        const size_t boxesBefore = boxes.calls().size();

        press(w.widget()->focusWidget(), c.key, c.modifiers);

        EXPECT_EQ(boxes.calls().size() - boxesBefore, c.box ? 1u : 0u);
        EXPECT_EQ(!w.scr1.Enabled() && w.fName.Left() == 10320, c.parks);
        // (Ctrl, Shift and Alt reach it as keys of their own before the letter.)
        EXPECT_EQ(keysSeen.isEmpty() ? 0 : keysSeen.last(), int(c.key)) << "the key goes on to the focused control";
    }
}

TEST_F(TransportTest, CtrlPOnAWideWindowOnlyShowsTheBox) {
    Tafm& w = shown();
    forms::raiseEvent(&w, w.Label1.Click);
    ASSERT_TRUE(tickUntil([&] { return !w.Timer3.Enabled(); }));
    const double wide = w.Width();
    ASSERT_GE(wide, 18990);

    press(w.widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(boxTexts(), QStringList{"Please click Requried Channels"});
    clock.advanceTicks(20);
    EXPECT_EQ(w.Width(), wide);
    EXPECT_FALSE(w.Timer2.Enabled());
    EXPECT_FALSE(w.Timer3.Enabled());
}

TEST_F(TransportTest, CtrlSStopsAPlayingStreamWhileTheStationFrameHasTheFocus) {
    player_testing::LiveStation station;
    Tafm& w = shown();
    forms::TextBox focused{&w.file, {120, 120, 1500, 300}};
    focused.SetFocus();
    ASSERT_TRUE(station.playOn(w.player)) << "the stream never played";

    press(w.widget()->focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.player.playState(), 3) << "Ctrl+Shift+S is no shortcut";

    press(w.widget()->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return w.player.playState() == 1; })) << "the stream goes on";
}

}  // namespace
