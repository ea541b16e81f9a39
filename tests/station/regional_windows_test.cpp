// The Telugu, Malayalam and Kannada windows as they run: the switches by which each differs from
// the Tamil window, observed on the window itself; their buttons in the stored order, with the
// Kannada window's hidden copies; and the Tamil window loaded hidden, once, for its icon.
#include "regional_fixture.h"

#include "TamilStations.h"

#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <functional>

namespace {

// Ticks until `done` holds, at most `limit` ticks.
void tickUntil(forms::ManualClock& clock, const std::function<bool()>& done, int limit = 2000) {
    for (int ticks = 0; !done() && ticks < limit; ++ticks) clock.advanceTicks(1);
    EXPECT_TRUE(done()) << "not done after " << limit << " ticks";
}

struct Observed {
    double widest = 0;      // where widening stops
    double tallFrame = 0;   // the station frame once tall
    double shortFrame = 0;  // ... and once short again
};

// Widens the window and makes it tall and short again with its own hot spots, as the user does.
Observed toggleSizes(StationWindow& w, forms::ManualClock& clock) {
    Observed seen;
    clock.advanceTicks(2);  // Load's height steps settle: short
    w.Label1.Click();
    tickUntil(clock, [&] { return !w.Timer3.Enabled(); });
    seen.widest = w.Width();
    w.Label2.Click();
    tickUntil(clock, [&] { return !w.hei2.Enabled(); });
    seen.tallFrame = w.file.Height();
    w.Label2.Click();
    tickUntil(clock, [&] { return !w.hei1.Enabled(); });
    seen.shortFrame = w.file.Height();
    return seen;
}

bool samePicture(const forms::Picture& a, const forms::Picture& b) {
    return !a.isNull() && !b.isNull() && a.image() == b.image();
}

TEST_F(RegionalWindowTest, EachWindowShowsItsOwnSwitches) {
    const struct {
        const char* window;
        std::function<StationWindow&()> open;
        QString frameCaption;
        double frameWidth;
        std::optional<rt::OleColor> frameBack;  // nothing: the frame's default colour
        double fullWidth;
        double tallFrame;
        QStringList loadNavigation;  // what Load asked of other windows
        bool iconAnimation;          // icntimer set going
        bool teluguSkin;
        bool hasMa;
        forms::Rect fm;
        forms::Rect label9;
        bool label9Hand;
    } windows_[] = {
        {"Tamil",
         []() -> StationWindow& { return forms::the<Tafm>(); },
         "Frame4",
         5775,
         std::nullopt,
         18990,
         7695,
         {"hideRegionChooser"},
         true,
         false,
         true,
         {480, 1200, 1215, 615},
         {480, 360, 1215, 735},
         true},
        {"Telugu",
         []() -> StationWindow& { return forms::the<Afm>(); },
         "Frame4",
         3975,
         0x404040,
         17115,
         7695,
         {},
         true,
         true,
         false,
         {360, 1200, 1215, 615},
         {360, 480, 1215, 615},
         false},
        {"Malayalam",
         []() -> StationWindow& { return forms::the<Malfm>(); },
         "Frame4",
         3975,
         std::nullopt,
         17085,
         4815,
         {"tamilWindowIcon"},
         false,
         false,
         false,
         {480, 1200, 1215, 615},
         {480, 360, 1215, 735},
         true},
        {"Kannada",
         []() -> StationWindow& { return forms::the<kanna>(); },
         "",
         3975,
         0x404040,
         17085,
         4815,
         {"tamilWindowIcon"},
         true,
         true,
         false,
         {480, 1200, 1215, 615},
         {480, 360, 1215, 735},
         true},
    };
    // The Tamil window loads first, so no window below loads it on the way.
    const forms::Picture tamilSkin = forms::the<Tafm>().Main.Picture();
    const forms::Picture tamilIcon = forms::the<Tafm>().Icon();
    const forms::CursorPicture hand = forms::the<Tafm>().Label12.MouseIcon();
    ASSERT_FALSE(tamilIcon.isNull());
    forms::destroyAllWindows();

    for (const auto& c : windows_) {
        SCOPED_TRACE(c.window);
        windows.calls.clear();
        StationWindow& w = c.open();
        EXPECT_EQ(windows.calls, c.loadNavigation);
        EXPECT_EQ(w.file.Caption(), c.frameCaption);
        EXPECT_EQ(w.file.Width(), c.frameWidth);
        if (c.frameBack) {
            EXPECT_EQ(w.file.BackColor(), *c.frameBack);
        } else {
            EXPECT_NE(w.file.BackColor(), 0x404040u);
        }
        EXPECT_EQ(w.icntimer.Interval(), c.iconAnimation ? 1 : 0);
        EXPECT_EQ(w.icntimer.Enabled(), true);
        EXPECT_EQ(samePicture(w.Main.Picture(), tamilSkin), !c.teluguSkin);
        EXPECT_EQ(w.ma.Visible(), c.hasMa);
        EXPECT_EQ(w.fm.Left(), c.fm.left);
        EXPECT_EQ(w.fm.Top(), c.fm.top);
        EXPECT_EQ(w.fm.Width(), c.fm.width);
        EXPECT_EQ(w.fm.Height(), c.fm.height);
        // The Tamil fm carries the default pointer: ma above it carries the hand.
        EXPECT_EQ(w.fm.MousePointer() == forms::PointerCustom, w.ma.Visible() == false);
        EXPECT_EQ(w.Label9.Left(), c.label9.left);
        EXPECT_EQ(w.Label9.Top(), c.label9.top);
        EXPECT_EQ(w.Label9.Height(), c.label9.height);
        EXPECT_EQ(w.Label9.MousePointer() == forms::PointerCustom, c.label9Hand);
        if (c.label9Hand) {
            EXPECT_EQ(w.Label9.MouseIcon().pixmap.toImage(), hand.pixmap.toImage());
        }

        w.Show();
        const Observed seen = toggleSizes(w, clock);
        EXPECT_GE(seen.widest, c.fullWidth);
        EXPECT_LT(seen.widest, c.fullWidth + 20);  // stopped within one step
        EXPECT_EQ(seen.tallFrame, c.tallFrame);
        EXPECT_EQ(seen.shortFrame, 4380);
        EXPECT_EQ(end.count(), 0);
    }
}

TEST_F(RegionalWindowTest, ATamilIconNeededAtLoadLoadsTheTamilWindowHiddenOnceAndTheChooserThenOnlyShowsIt) {
    EXPECT_FALSE(forms::isLoaded<Tafm>());
    kanna& k = forms::the<kanna>();
    ASSERT_TRUE(forms::isLoaded<Tafm>());
    Tafm& tamil = forms::the<Tafm>();
    EXPECT_FALSE(tamil.Visible());
    // The Tamil Load ran in full before the Kannada icon was taken: it hid the chooser and set
    // its animation going; the Kannada Load itself asked for nothing else.
    EXPECT_EQ(windows.calls, (QStringList{"tamilWindowIcon", "hideRegionChooser"}));
    EXPECT_EQ(tamil.icntimer.Interval(), 1);
    EXPECT_EQ(tamil.Height(), 4800);
    EXPECT_TRUE(samePicture(k.Icon(), tamil.Icon()));

    // A later window finds it loaded: nothing runs again.
    tamil.setHeight(6000);
    windows.calls.clear();
    Malfm& m = forms::the<Malfm>();
    EXPECT_EQ(windows.calls, QStringList{"tamilWindowIcon"});
    EXPECT_TRUE(samePicture(m.Icon(), tamil.Icon()));
    // The chooser's Show only shows it.
    tamil.Show();
    EXPECT_TRUE(tamil.Visible());
    EXPECT_EQ(tamil.Height(), 6000);
    EXPECT_EQ(windows.calls, QStringList{"tamilWindowIcon"});
}

TEST_F(RegionalWindowTest, WithoutAMixerTheFirstMalayalamOrKannadaWindowSaysSoForTheHiddenTamilWindowToo) {
    const QString noMixer =
        QStringLiteral("Couldn't open the mixer please check if a audio mixer is installed then retry.");
    const struct {
        const char* window;
        std::function<void()> open;
    } cases[] = {
        {"Malayalam", [] { forms::the<Malfm>(); }},
        {"Kannada", [] { forms::the<kanna>(); }},
    };
    card.setPresent(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const size_t before = boxes.calls().size();
        c.open();  // the Tamil window is not loaded: its Load says it, then the window's own
        ASSERT_EQ(boxes.calls().size(), before + 2);
        EXPECT_EQ(boxes.calls()[before].prompt, noMixer);
        EXPECT_EQ(boxes.calls()[before + 1].prompt, noMixer);
        EXPECT_TRUE(forms::isLoaded<Tafm>());
        forms::destroyAllWindows();
    }
    // With the Tamil window already loaded, the window's own Load says it once.
    forms::the<Tafm>();
    const size_t before = boxes.calls().size();
    forms::the<Malfm>();
    EXPECT_EQ(boxes.calls().size(), before + 1);
}

TEST_F(RegionalWindowTest, TheTeluguWindowHasNoIconOfItsOwnBeforeItsAnimationTicks) {
    Afm& w = forms::the<Afm>();
    EXPECT_TRUE(w.Icon().isNull());
    EXPECT_FALSE(forms::isLoaded<Tafm>());
}

TEST_F(RegionalWindowTest, ButtonsLieInTheStoredOrderWithTheirCaptionsAndKannadaKeepsItsCopiesHidden) {
    const struct {
        const char* window;
        std::function<StationWindow&()> open;
        std::function<StationButtons&()> stations;
        std::span<const StationEntry> rows;
        std::span<const StationButtonPlace> places;
    } cases[] = {
        {"Telugu", []() -> StationWindow& { return forms::the<Afm>(); },
         []() -> StationButtons& { return forms::the<Afm>().stations; }, TeluguStations, TeluguButtonPlaces},
        {"Malayalam", []() -> StationWindow& { return forms::the<Malfm>(); },
         []() -> StationButtons& { return forms::the<Malfm>().stations; }, MalayalamStations, MalayalamButtonPlaces},
        {"Kannada", []() -> StationWindow& { return forms::the<kanna>(); },
         []() -> StationButtons& { return forms::the<kanna>().stations; }, KannadaStations, KannadaButtonPlaces},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        StationWindow& w = c.open();
        StationButtons& stations = c.stations();
        ASSERT_EQ(stations.count(), qsizetype(c.rows.size()));
        const QObjectList stack = w.file.widget()->children();
        auto position = [&](QLatin1String name) { return stack.indexOf(stations.button(name)->widget()); };
        for (size_t i = 0; i < c.places.size(); ++i) {
            const StationButtonPlace& place = c.places[i];
            SCOPED_TRACE(place.ButtonName.data());
            comctl::KestrelButton* button = stations.button(place.ButtonName);
            EXPECT_EQ(button->Left(), place.Left);
            EXPECT_EQ(button->Top(), place.Top);
            EXPECT_EQ(button->Width(), place.Width);
            EXPECT_EQ(button->Caption(),
                      QString(station_testing::rowOf(c.rows, place.ButtonName.data()).ButtonCaption));
            EXPECT_TRUE(button->Visible());
            if (i > 0) {
                EXPECT_LT(position(place.ButtonName), position(c.places[i - 1].ButtonName));
            }
        }
    }
    kanna& k = forms::the<kanna>();
    ASSERT_EQ(k.hiddenMalayalamCopies.count(), 12);
    for (const StationButtonPlace& place : KannadaHiddenMalayalamPlaces) {
        comctl::KestrelButton* copy = k.hiddenMalayalamCopies.button(place.ButtonName);
        EXPECT_FALSE(copy->Visible()) << place.ButtonName.data();
        EXPECT_FALSE(copy->widget()->isVisible()) << place.ButtonName.data();
    }
}

// Where a station button's caption has ink: the pixels far darker than its face and outline (the
// captions are black on a dark grey face).
QRect captionInk(const QImage& face) {
    QRect ink;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qGray(face.pixel(x, y)) < 24) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Every caption shows whole on its own button, inside the outline: on one line where it fits,
// else broken onto two ("Tamil Osai (LNDN)" is wider than its button).
TEST_F(RegionalWindowTest, EveryStationCaptionFitsItsButtonOnOneLineOrTwo) {
    const struct {
        const char* window;
        std::function<StationButtons&()> stations;
        std::span<const StationButtonPlace> places;
    } cases[] = {
        {"Tamil", []() -> StationButtons& { return forms::the<Tafm>().stations; }, TamilButtonPlaces},
        {"Telugu", []() -> StationButtons& { return forms::the<Afm>().stations; }, TeluguButtonPlaces},
        {"Malayalam", []() -> StationButtons& { return forms::the<Malfm>().stations; }, MalayalamButtonPlaces},
        {"Kannada", []() -> StationButtons& { return forms::the<kanna>().stations; }, KannadaButtonPlaces},
    };
    QStringList onTwoLines;
    for (const auto& c : cases) {
        StationButtons& stations = c.stations();
        for (const StationButtonPlace& place : c.places) {
            SCOPED_TRACE(std::string(c.window) + " " + place.ButtonName.data());
            comctl::KestrelButton* button = stations.button(place.ButtonName);
            ASSERT_NE(button, nullptr);
            const QImage face = button->widget()->grab().toImage();
            const QRect ink = captionInk(face);
            ASSERT_FALSE(ink.isNull()) << button->Caption().toStdString();
            EXPECT_TRUE(face.rect().adjusted(1, 1, -1, -1).contains(ink))
                << button->Caption().toStdString() << ": ink " << ink.left() << ".." << ink.right() << " x "
                << ink.top() << ".." << ink.bottom() << " on " << face.width() << " x " << face.height();
            if (ink.height() > QFontMetrics(button->Font().toQFont()).height()) onTwoLines << button->Caption();
        }
    }
    EXPECT_TRUE(onTwoLines.contains("Tamil Osai (LNDN)")) << onTwoLines.join(", ").toStdString();
}

TEST_F(RegionalWindowTest, AClickAtTheHiddenS27PlaysS9AndTheShortMalayalamFrameCutsOffS8) {
    const struct {
        const char* window;
        std::function<StationWindow&()> open;
        std::span<const StationEntry> rows;
    } cases[] = {
        {"Malayalam", []() -> StationWindow& { return forms::the<Malfm>(); }, MalayalamStations},
        {"Kannada", []() -> StationWindow& { return forms::the<kanna>(); }, KannadaStations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        StationWindow& w = c.open();
        w.Show();
        clock.advanceTicks(2);
        w.setWidth(17085);                 // wide: the station frame in view
        clickInFrame(w, 2160 + 600, 300);  // the middle of s27, inside s9
        EXPECT_EQ(w.player.URL(), QString(station_testing::rowOf(c.rows, "s9").StreamUrl));
        EXPECT_EQ(w.StationName, QString(station_testing::rowOf(c.rows, "s9").DisplayName));
    }
    // Short, the Malayalam frame ends at 4380: s8 (Top 4200) shows only its upper 180 twips.
    Malfm& m = forms::the<Malfm>();
    EXPECT_EQ(m.file.Height(), 4380);
    EXPECT_EQ(m.stations.button(QLatin1String("s8"))->Top(), 4200);
}

}  // namespace
