// The navigation entries as the program wires them: each reaches the single instance of the
// other subsystem's window, and an entry whose window has not joined yet says so.
#include "window_links.h"
#include "Mainmap.h"
#include "Mp3.h"
#include "Tafm.h"
#include "forms/forms.h"
#include "frmInterfaces.h"
#include "navigation.h"
#include "runtime/program.h"
#include "sylvane_registry.h"
#include "system/mixer/mixer_testing.h"
#include "test_support.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class WindowLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setAppPath(TUNEWELL_BIN_DIR);
        testing_support::registerSylvaneForTests();
        app::installWindowLinks();
    }
    void TearDown() override {
        navigation::install({});
        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
    forms::ManualClock clock;
    testing_support::MsgBoxRecorder boxes;
    sys::testing::MemoryMixer card;  // the Tamil window opens the mixer at Load
};

TEST_F(WindowLinksTest, EntriesReachTheSingleInstances) {
    navigation::showMp3Window();
    ASSERT_TRUE(forms::isLoaded<Mp3>());
    EXPECT_TRUE(forms::the<Mp3>().Visible());

    navigation::showRegionChooser();
    EXPECT_TRUE(forms::the<Mainmap>().Visible());
    navigation::hideRegionChooser();
    EXPECT_FALSE(forms::the<Mainmap>().Visible());

    // The Tamil window's icon: reading it loads the window hidden (its Load hides the chooser).
    navigation::showRegionChooser();
    const forms::Picture icon = navigation::tamilWindowIcon();
    ASSERT_TRUE(forms::isLoaded<Tafm>());
    EXPECT_FALSE(forms::the<Tafm>().Visible());
    EXPECT_FALSE(forms::the<Mainmap>().Visible());
    EXPECT_EQ(icon.pixmap().cacheKey(), forms::the<Tafm>().Icon().pixmap().cacheKey());

    navigation::showNetworkMonitor();
    ASSERT_TRUE(forms::isLoaded<frmInterfaces>());
    EXPECT_TRUE(forms::the<frmInterfaces>().Visible());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(WindowLinksTest, AnEntryNobodyWiredRaisesError91) {
    navigation::install({});
    EXPECT_EQ(testing_support::errorOf([] { navigation::showMp3Window(); }), 91);
    EXPECT_EQ(testing_support::errorOf([] { navigation::tamilWindowIcon(); }), 91);
}

}  // namespace
