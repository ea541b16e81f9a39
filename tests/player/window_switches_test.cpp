// The switches by which the other player windows differ from the Tamil window, as the template
// reads them: Load's variants, the full width and the tall frame height, and the MP3 window's
// volume in hundredths of a decibel.
#include "player_fixture.h"
#include "station_window.h"
#include "sylvane_slider.h"

#include <functional>

namespace {

// The Telugu, Malayalam and Kannada windows' Load switches and their widths and heights.
const PlayerWindowSwitches TeluguLike{.loadHidesRegionChooser = false, .fullWidth = 17115};
// Unlike the Telugu switches, the Malayalam window copies the Tamil window's icon in place of
// starting the icon animation, and it sets its own tall list height (4815) where the Telugu window
// keeps the default.
const PlayerWindowSwitches MalayalamLike{.loadHidesRegionChooser = false,
                                         .iconAtLoad = IconAtLoad::CopyTamilInsteadOfAnimation,
                                         .loadStartsIconAnimation = false,
                                         .fullWidth = 17085,
                                         .tallListHeight = 4815};
// The Kannada window copies the Tamil icon first and still starts the animation, since
// `loadStartsIconAnimation` keeps its default here.
const PlayerWindowSwitches KannadaLike{.loadHidesRegionChooser = false,
                                       .iconAtLoad = IconAtLoad::CopyTamilFirst,
                                       .fullWidth = 17085,
                                       .tallListHeight = 4815};

// A reference template parameter needs an object with linkage, such as these namespace-scope
// constants. Each switch set then makes its own class type, so `forms::the` sees three different
// windows.
template <const PlayerWindowSwitches& Switches>
class SwitchedWindow : public StationWindow {
public:
    SwitchedWindow() : StationWindow(Switches) {}
};
using TeluguWindow = SwitchedWindow<TeluguLike>;
using MalayalamWindow = SwitchedWindow<MalayalamLike>;
using KannadaWindow = SwitchedWindow<KannadaLike>;

// The MP3 window's kind: the older player's volume and mute, its file list as the list control.
struct OlderPlayer {
    // Holds what the window last sent as the player's volume, so the tests read the value after
    // the conversion.
    int volume = 0;
    bool mute = false;
};
// Keeps the system menu untrimmed, which the Load test expects as an available close command. It
// leaves the tag buttons alone, lets Label2 run `clk`, and sends the volume in hundredths of a
// decibel.
const PlayerWindowSwitches Mp3Like{.loadTrimsSystemMenu = false,
                                   .loadSwitchesTagButtonsOff = false,
                                   .fullWidth = 17010,
                                   .label2RunsClk = true,
                                   .volumeSetting = VolumeSetting::HundredthsOfDecibel};
class Mp3KindWindow : public PlayerWindow {
public:
    Mp3KindWindow() : PlayerWindow(Mp3Like) {}
    // The file list is 7695 twips tall, the height the MP3 test expects after its height toggle.
    forms::Label file{this, {12840, 0, 3015, 7695}};
    OlderPlayer player;
    bool tagButtonsSwitchedOff = false;

    // These overrides only record into `player` or `file`, so no real player is needed.
    void setPlayerVolumeSetting(int32_t value) override { player.volume = value; }
    bool playerMute() override { return player.mute; }
    void setPlayerMute(bool mute) override { player.mute = mute; }
    void stopPlayer() override {}
    forms::Control& listControl() override { return file; }

protected:
    // Records the call, so the Load test can check that Load never made it.
    void SwitchTagButtonsOff() override { tagButtonsSwitchedOff = true; }
};

TEST_F(PlayerWindowTest, LoadFollowsEachWindowsSwitches) {
    const forms::Picture tamilIcon(QPixmap(32, 32));
    // The Malayalam and Kannada windows take this icon through the recorded `tamilWindowIcon`
    // call. Comparing pixmap cache keys shows that the window got this very pixmap.
    windows.forward.tamilWindowIcon = [&] { return tamilIcon; };
    struct Case {
        const char* window;
        std::function<PlayerWindow&()> load;
        QStringList navigation;
        bool iconAnimation;
        bool closeCommand;
    } cases[] = {
        {"Telugu", []() -> PlayerWindow& { return forms::the<TeluguWindow>(); }, {}, true, false},
        {"Malayalam",
         []() -> PlayerWindow& { return forms::the<MalayalamWindow>(); },
         {"tamilWindowIcon"},
         false,
         false},
        {"Kannada", []() -> PlayerWindow& { return forms::the<KannadaWindow>(); }, {"tamilWindowIcon"}, true, false},
        {"MP3", []() -> PlayerWindow& { return forms::the<Mp3KindWindow>(); }, {"hideRegionChooser"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Cleared per case, so each window is checked against only the calls its own Load made.
        windows.calls.clear();
        PlayerWindow& w = c.load();
        EXPECT_EQ(windows.calls, c.navigation);
        EXPECT_EQ(w.icntimer.Interval(), c.iconAnimation ? 1 : 0);
        EXPECT_EQ(w.Picture1.BackColor() == 0x0000FFFFu, c.iconAnimation);
        if (!c.navigation.isEmpty() && c.navigation[0] == "tamilWindowIcon") {
            EXPECT_EQ(w.Icon().pixmap().cacheKey(), tamilIcon.pixmap().cacheKey());
        }
        EXPECT_EQ(w.closeCommandAvailable(), c.closeCommand);
        EXPECT_EQ(w.Volumesl.get(sylvane_slider::Value).toInt32(), 100);
        // Allows 15 twips, one pixel of rounding.
        EXPECT_NEAR(w.Height(), 4800, 15);
    }
    EXPECT_FALSE(forms::the<Mp3KindWindow>().tagButtonsSwitchedOff);
}

TEST_F(PlayerWindowTest, FullWidthAndTallFrameHeightAreTheWindowsOwn) {
    struct Case {
        const char* window;
        std::function<StationWindow&()> load;
        double fullWidth;
        double tallFrame;
    } cases[] = {
        {"Telugu", []() -> StationWindow& { return forms::the<TeluguWindow>(); }, 17115, 7695},
        {"Malayalam", []() -> StationWindow& { return forms::the<MalayalamWindow>(); }, 17085, 4815},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        StationWindow& w = c.load();
        clock.advanceTicks(2);
        w.Label1.Click();
        w.Label2.Click();
        // The cap of 1000 ticks makes sure the test ends even if a timer never turns itself off.
        for (int i = 0; i < 1000 && (w.Timer3.Enabled() || w.hei2.Enabled()); ++i) clock.advanceTicks(1);
        EXPECT_GE(w.Width(), c.fullWidth);
        EXPECT_LT(w.Width(), c.fullWidth + 20);
        // The Telugu window sets no tall height, so its list grows to 7695. The Malayalam window
        // stops at its own 4815.
        EXPECT_EQ(w.file.Height(), c.tallFrame);
        w.Label2.Click();
        for (int i = 0; i < 1000 && w.hei1.Enabled(); ++i) clock.advanceTicks(1);
        EXPECT_EQ(w.file.Height(), 4380);
    }
}

TEST_F(PlayerWindowTest, TheMp3KindSetsItsPlayersVolumeInHundredthsOfADecibel) {
    auto& w = forms::the<Mp3KindWindow>();
    EXPECT_EQ(w.player.volume, 0);  // Load's 100
    const struct {
        int value, volume;
        bool mute;
    } steps[] = {{0, -2500, true}, {30, -1750, false}, {80, -500, false}, {100, 0, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        w.Volumesl.put(sylvane_slider::Value, int16_t(step.value));
        EXPECT_EQ(w.player.volume, step.volume);
        EXPECT_EQ(w.player.mute, step.mute);
    }
    // Its height toggle runs the `clk` procedure afterwards; an error there ends only that.
    int clkRuns = 0;
    // This stands in for the `clk` procedure, so the test counts its runs and raises an error from
    // inside it.
    w.clk.Click = [&] {
        ++clkRuns;
        rt::raise(rt::ErrFileNotFound);
    };
    clock.advanceTicks(2);
    w.Label2.Click();
    EXPECT_EQ(clkRuns, 1);
    // The raised error did not stop the toggle: `hei2` still runs and makes the file list tall.
    EXPECT_TRUE(w.hei2.Enabled());
    for (int i = 0; i < 1000 && w.hei2.Enabled(); ++i) clock.advanceTicks(1);
    EXPECT_EQ(w.file.Height(), 7695);
}

}  // namespace
