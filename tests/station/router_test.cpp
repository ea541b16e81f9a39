// The start-up router: its reachability test decides between the region chooser and the MP3
// window, never with a message, and gives up on a silent server within the bound.
#include "Form2.h"
#include "Mainmap.h"
#include "station_fixture.h"

#include <QElapsedTimer>

namespace {

using Mood = testing_support::LoopbackListener::Mood;

TEST_F(StationTest, ReachableSiteRoutesToTheRegionChooser) {
    redirectHostOf(Form2::ReachabilityUrl, Mood::Accepting);
    auto& router = forms::Load<Form2>();
    EXPECT_TRUE(forms::isLoaded<Mainmap>());
    EXPECT_TRUE(forms::the<Mainmap>().Visible());
    EXPECT_FALSE(windows.calls.contains("showMp3Window"));
    EXPECT_FALSE(router.Visible());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(StationTest, UnreachableSiteRoutesToTheMp3WindowWithoutAMessage) {
    for (Mood mood : {Mood::Closed, Mood::Silent}) {
        SCOPED_TRACE(mood == Mood::Closed ? "closed" : "silent");
        redirectHostOf(Form2::ReachabilityUrl, mood);
        QElapsedTimer took;
        took.start();
        auto& router = forms::Load<Form2>();
        const qint64 ms = took.elapsed();
        EXPECT_EQ(windows.calls, QStringList{"showMp3Window"});
        windows.calls.clear();
        EXPECT_FALSE(forms::isLoaded<Mainmap>());
        EXPECT_FALSE(router.Visible());
        EXPECT_TRUE(boxes.calls().empty());
        // A refused connection answers at once; a silent server is given up after 5 seconds.
        // The time also holds the offline window's Load, and a busy machine slows both: the
        // upper limit only has to tell the bound from the system's own connect timeout of
        // minutes.
        if (mood == Mood::Closed)
            EXPECT_LT(ms, 4500) << "a refused connection waited for the bound";
        else
            EXPECT_TRUE(ms >= 4500 && ms <= 20000) << ms << " ms";
        forms::destroyAllWindows();
    }
}

}  // namespace
