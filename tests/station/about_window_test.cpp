// The About window as a user meets it: what Load draws, the half second before the snow, the
// snow loop that keeps the rest of the program running and ends when the window closes, the
// mouse drawing and the forum link.
#include "Snow_Module.h"
#include "Tafm.h"
#include "about_fixture.h"
#include "frmMain.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <vector>

using namespace about_testing;

namespace {

// Another window with a timer on every system tick, as the player windows' animations have.
class TickingWindow : public forms::Form {
public:
    // With an interval of 1 the timer asks for the shortest period, so under the manual clock it
    // fires once per advanced tick; the snow test counts on exactly five firings for five ticks.
    forms::Timer Timer1{this, 1, true};
    // Counts the firings, read by the tests as proof that the rest of the program kept running
    // while the About window snowed.
    int ticks = 0;
    TickingWindow() {
        Timer1.Timer = [this] { ++ticks; };
    }
};

// The areas of red separated by rows without red: the title, the version, a stroke.
std::vector<QRect> redBands(const QImage& image) {
    // Bands come out ordered by their top row, so a stroke drawn above the title is bands[0].
    std::vector<QRect> bands;
    bool inBand = false;
    // Scans row by row; two red areas side by side on the same rows fall into one band, because
    // only a red-free row ends a band. Example: red on rows 10–12 and 20–25 gives two rectangles.
    for (int y = 0; y < image.height(); ++y) {
        QRect row;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == RedPixel) row |= QRect(x, y, 1, 1);
        if (row.isEmpty()) {
            inBand = false;
        } else if (inBand) {
            // Consecutive red rows widen the same rectangle rather than starting a new one.
            bands.back() |= row;
        } else {
            bands.push_back(row);
            inBand = true;
        }
    }
    return bands;
}

// Sends a single move with the button held, so any pixels between `from` and `to` must come from
// the window joining the two points; the width test checks points in between.
void drag(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(widget, button, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)), Qt::NoButton, button,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, button, Qt::NoModifier, to);
}

constexpr int HalfSecondTicks = 32;  // 500 ms of 15.625 ms system ticks
constexpr int ClientWidth = 764;     // pixels
constexpr int ClientHeight = 414;

}  // namespace

TEST_F(AboutWindowTest, LoadPrintsTheTitleAndVersionCentredInRedOnBlack) {
    forms::ManualClock clock;
    auto& about = forms::the<frmMain>();
    about.Show();

    EXPECT_EQ(about.Caption(), "About");
    EXPECT_EQ(about.BorderStyle(), forms::BorderFixedSingle);
    EXPECT_EQ(about.clientPixels(), QSize(ClientWidth, ClientHeight));
    EXPECT_EQ(about.ScaleMode(), forms::ScalePixels);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Left and Width are in twips while the screen is in pixels, hence the ×15; a tolerance of 15
    // twips allows one pixel of rounding.
    EXPECT_NEAR(about.Left() + about.Width() / 2, (screen.x() + screen.width() / 2) * 15.0, 15);
    EXPECT_NEAR(about.Top() + about.Height() / 2, (screen.y() + screen.height() / 2) * 15.0, 15);

    const QImage& drawn = about.image();
    EXPECT_EQ(countPixels(drawn, WhitePixel), 0) << "no snow before the timer";
    // More than 90 % black: 764 × 414 × 9 / 10 = 284,666 pixels.
    EXPECT_GT(countPixels(drawn, BlackPixel), ClientWidth * ClientHeight * 9 / 10);
    const std::vector<QRect> bands = redBands(drawn);
    // Exactly two red bands: the title above the middle and the version more than 20 pixels below
    // it, so its top is past row 227.
    ASSERT_EQ(bands.size(), 2u);
    const QRect& title = bands[0];
    const QRect& version = bands[1];
    EXPECT_GT(title.width(), version.width());
    EXPECT_NEAR(title.center().x(), ClientWidth / 2, 3);
    EXPECT_NEAR(version.center().x(), ClientWidth / 2, 3);
    EXPECT_LT(title.top(), ClientHeight / 2);
    EXPECT_GT(version.top(), ClientHeight / 2 + 20);

    EXPECT_EQ(about.Label2.Caption(), "If You Have More Links Please Share At");
    EXPECT_TRUE(about.Label1.Caption().endsWith("@example.org"));
    EXPECT_EQ(about.Label3.Caption(), "OR Join Here forum.example.org");
    EXPECT_EQ(about.Label3.ForeColor(), 0x00FF00u);
}

TEST_F(AboutWindowTest, LoadTakesTheTamilWindowsIconLoadingItHiddenWithItsWholeLoad) {
    forms::ManualClock clock;
    // Tafm must not be loaded yet, so that the load at the next line is what brings it in.
    ASSERT_FALSE(forms::isLoaded<Tafm>());
    auto& about = forms::the<frmMain>();
    ASSERT_TRUE(forms::isLoaded<Tafm>());
    auto& tamil = forms::the<Tafm>();
    EXPECT_FALSE(tamil.Visible());
    EXPECT_FALSE(about.Icon().isNull());
    EXPECT_EQ(about.Icon().image(), tamil.Icon().image());

    // The Tamil window's Load ran in full: it hid the chooser, took its Close command away,
    // started its icon animation and LED timer and sized itself; its timers run while hidden.
    EXPECT_EQ(windows.calls, QStringList{"hideRegionChooser"});
    EXPECT_FALSE(tamil.closeCommandAvailable());
    EXPECT_TRUE(tamil.icntimer.Enabled());
    EXPECT_TRUE(tamil.ctrlled.Enabled());
    // 4800 twips is 320 pixels; a smaller height two ticks later shows that the hidden window's
    // sizing timer runs.
    EXPECT_EQ(tamil.Height(), 4800);
    clock.advanceTicks(2);
    EXPECT_LT(tamil.Height(), 4800);
    EXPECT_FALSE(tamil.Visible());
}

TEST_F(AboutWindowTest, LoadScattersTheFlakesAndKeepsWhatTheLastOpeningLeft) {
    // Flake 7 gets zero position and marked OldX, OldY and Wait values before Load, so the checks
    // can tell which fields Load rewrites.
    SnowFlakes[7] = {.X = 0, .Y = 0, .OldX = 5, .OldY = 9, .Wait = 6};
    forms::the<frmMain>();
    // Every flake's position must fall inside the 764 × 414 client area after Load.
    for (const SnowFlake& flake : SnowFlakes) {
        ASSERT_GE(flake.X, 0);
        ASSERT_LT(flake.X, ClientWidth);
        ASSERT_GE(flake.Y, 0);
        ASSERT_LT(flake.Y, ClientHeight);
    }
    // Load leaves these fields as the last opening left them; only X and Y are scattered.
    EXPECT_EQ(SnowFlakes[7].OldX, 5);
    EXPECT_EQ(SnowFlakes[7].OldY, 9);
    EXPECT_EQ(SnowFlakes[7].Wait, 6);
}

TEST_F(AboutWindowTest, SnowStartsHalfASecondAfterLoadAndClosingEndsTheLoopAfterItsFrame) {
    forms::ManualClock clock;
    auto& other = forms::the<TickingWindow>();
    auto* about = &forms::the<frmMain>();
    about->Show();

    // After 31 of the 32 ticks no white pixel may show yet.
    clock.advanceTicks(HalfSecondTicks - 1);
    EXPECT_EQ(countPixels(about->image(), WhitePixel), 0);

    // The window is closed from inside the snow loop once more than 300 white pixels are drawn.
    CloseWhen closer(*about, [about] { return countPixels(about->image(), WhitePixel) > 300; });
    clock.advanceTicks(1);  // the timer starts the loop; this returns once the loop has ended
    ASSERT_TRUE(closer.closed);
    EXPECT_TRUE(closer.met) << "flakes after half a second";

    // Nothing was drawn after the frame the close arrived in. (The window object lasts until
    // the event loop is back.)
    EXPECT_EQ(about->image(), closer.drawnAtClose);
    EXPECT_FALSE(forms::isLoaded<frmMain>());

    // The program goes on.
    const int before = other.ticks;
    clock.advanceTicks(5);
    EXPECT_EQ(other.ticks, before + 5);
    // Closing the About window must neither call End nor end the program.
    EXPECT_EQ(end.count(), 0);
    EXPECT_EQ(programEnds, 0);
}

// With no manual clock the timers run on real time, so the test pumps events until the window is
// gone.
TEST_F(AboutWindowTest, OtherWindowsTimersTickWhileItSnows) {
    auto& other = forms::the<TickingWindow>();
    auto& about = forms::the<frmMain>();
    about.Show();

    int ticksAtFirstSnow = -1;
    QImage drawnAtFirstSnow;
    CloseWhen closer(about, [&] {
        // The predicate returns false until snow appears, then notes the other window's tick count
        // and an image copy once, and closes after 20 more of its ticks.
        if (countPixels(about.image(), WhitePixel) == 0) return false;
        if (ticksAtFirstSnow < 0) {
            ticksAtFirstSnow = other.ticks;
            drawnAtFirstSnow = about.image().copy();
        }
        return other.ticks >= ticksAtFirstSnow + 20;
    });
    ASSERT_TRUE(processEventsUntil([&] { return !forms::isLoaded<frmMain>(); }));
    EXPECT_TRUE(closer.met);
    // Different images show that the snow loop kept redrawing while the other window's timer
    // fired.
    EXPECT_NE(closer.drawnAtClose, drawnAtFirstSnow) << "the snow kept falling meanwhile";
}

TEST_F(AboutWindowTest, SnowPilesOnTheTitleAndOnAMouseStroke) {
    forms::ManualClock clock;
    auto& about = forms::the<frmMain>();
    about.Show();
    // The stroke at row 60 lies above the title, so three bands are expected, the stroke first.
    drag(about.widget(), Qt::LeftButton, {100, 60}, {300, 60});
    const std::vector<QRect> bands = redBands(about.image());
    ASSERT_EQ(bands.size(), 3u);
    const QRect stroke = bands[0];
    const QRect title = bands[1];

    CloseWhen closer(about, [&] {
        const QImage& drawn = about.image();
        // Snow must settle on both red areas: at least 5 flakes on the stroke's rows and 20 on the
        // title's.
        return snowOnRed(drawn, stroke.top(), stroke.bottom()) >= 5 &&
               snowOnRed(drawn, title.top(), title.bottom()) >= 20;
    });
    clock.advanceTicks(HalfSecondTicks);
    EXPECT_TRUE(closer.met);
}

TEST_F(AboutWindowTest, TheMouseDrawsAWhiteDotAndRedStrokesThreePixelsWide) {
    auto& about = forms::the<frmMain>();
    about.Show();
    QWidget* surface = about.widget();

    drag(surface, Qt::LeftButton, {100, 50}, {200, 50});
    const QImage& drawn = about.image();
    for (int x : {120, 150, 180}) {
        // Rows 49, 50 and 51 are red and row 53 stays black: the stroke is three pixels wide,
        // centred on the pointer's row.
        EXPECT_EQ(drawn.pixel(x, 49), RedPixel) << x;
        EXPECT_EQ(drawn.pixel(x, 50), RedPixel) << x;
        EXPECT_EQ(drawn.pixel(x, 51), RedPixel) << x;
        EXPECT_EQ(drawn.pixel(x, 53), BlackPixel) << x;
    }

    // After the stroke the pen is back to one white pixel; any button puts it down.
    QTest::mousePress(surface, Qt::RightButton, Qt::NoModifier, {400, 80});
    // The right press puts down one white pixel, and its four neighbours stay black.
    EXPECT_EQ(drawn.pixel(400, 80), WhitePixel);
    for (QPoint beside : {QPoint(399, 80), QPoint(401, 80), QPoint(400, 79), QPoint(400, 81)})
        EXPECT_EQ(drawn.pixel(beside), BlackPixel);
    QTest::mouseRelease(surface, Qt::RightButton, Qt::NoModifier, {400, 80});

    // With no button down the pointer draws nothing.
    const QImage before = drawn.copy();
    QMouseEvent move(QEvent::MouseMove, QPointF(500, 100), surface->mapToGlobal(QPointF(500, 100)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
    // Compared with the copy taken before the move; `drawn` is a reference to the live image and
    // would change along with it.
    EXPECT_EQ(about.image(), before);
}

TEST_F(AboutWindowTest, TheForumLinkOpensTheForumsHomePage) {
    auto& about = forms::the<frmMain>();
    about.Show();
    QTest::mouseClick(about.widget(), Qt::LeftButton, Qt::NoModifier, about.Label3.pixelRect().center() + QPoint(0, 8));
    // Exactly one shell call. Its file carries the http scheme although the label shows only the
    // host.
    ASSERT_EQ(shell.calls().size(), 1u);
    const auto& call = shell.calls()[0];
    EXPECT_EQ(call.owner, 3);
    EXPECT_EQ(call.verb, "open");
    EXPECT_EQ(call.file, "http://forum.example.org");
    EXPECT_TRUE(call.parameters.isEmpty());
    EXPECT_TRUE(call.directory.isEmpty());
    EXPECT_EQ(call.showCommand, 1);
}

TEST_F(AboutWindowTest, OpeningAgainAfterAClosePutsUpAFreshWindow) {
    forms::ManualClock clock;
    auto* first = &forms::the<frmMain>();
    first->Show();
    drag(first->widget(), Qt::LeftButton, {100, 60}, {300, 60});
    {
        // The closer lives in its own block, so it is destroyed before the second window is
        // fetched.
        CloseWhen closer(*first, [first] { return countPixels(first->image(), WhitePixel) > 0; });
        clock.advanceTicks(HalfSecondTicks);
        ASSERT_TRUE(closer.met);
    }
    QCoreApplication::processEvents();  // the closed window goes

    auto& second = forms::the<frmMain>();
    second.Show();
    EXPECT_EQ(countPixels(second.image(), WhitePixel), 0);
    // A fresh window shows only the title and version; the earlier stroke is gone.
    EXPECT_EQ(redBands(second.image()).size(), 2u) << "title and version, no stroke";
    CloseWhen again(second, [&] { return countPixels(second.image(), WhitePixel) > 0; });
    // 31 ticks without snow: the half-second wait starts over for the new window.
    clock.advanceTicks(HalfSecondTicks - 1);
    EXPECT_EQ(countPixels(second.image(), WhitePixel), 0) << "the half second runs again";
    clock.advanceTicks(1);
    EXPECT_TRUE(again.met);
}
