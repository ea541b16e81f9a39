// The Tamil window on a desktop with a window manager (openbox on the run's own Xvfb): it opens
// where its description stores it, with its whole frame on the screen, although its first
// shortening tick resizes it before the window manager has framed it.
#include "Tafm.h"
#include "event_wait.h"
#include "player_fixture.h"
#include "tray_display.h"
#include "window_frame.h"

#include <QThread>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>

namespace {

using namespace std::chrono_literals;

using tray_test::waitUntil;

std::string describe(const std::optional<tray_test::FramedWindow>& placed, const forms::Form& w) {
    std::ostringstream out;
    if (placed)
        out << "frame at (" << placed->frameX() << ", " << placed->frameY() << "), client " << placed->clientWidth
            << " x " << placed->clientHeight;
    else
        out << "not framed";
    out << "; Left " << w.Left() << ", Top " << w.Top() << ", client " << w.clientPixels().width() << " x "
        << w.clientPixels().height();
    return out.str();
}

class TamilWindowOnADesktop : public PlayerWindowTest {
protected:
    void SetUp() override {
        PlayerWindowTest::SetUp();
        tray_ = tray_test::currentTrayDisplay();
        if (!tray_ || !tray_->ready())
            GTEST_SKIP() << "no desktop on a display of our own: " << (tray_ ? tray_->whyNot() : "none was started");
    }

    const tray_test::TrayDisplay* tray_ = nullptr;
};

TEST_F(TamilWindowOnADesktop, OpensAtItsStoredPlaceWithItsFrameOnTheScreen) {
    for (int launch = 1; launch <= 10; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        Tafm& w = forms::the<Tafm>();
        w.Show();
        // The first ticks come before the window manager has framed the window: the shortening
        // step makes the window one step lower right after it was mapped.
        clock.advanceTicks(1);
        const auto window = tray_test::XWindowId(w.widget()->winId());

        // Settled: X shows the window at the size the program gave it, and the window reads the
        // place X shows.
        std::optional<tray_test::FramedWindow> placed;
        ASSERT_TRUE(waitUntil([&] {
            placed = tray_test::framedWindow(tray_->display(), window);
            return placed && placed->viewable && placed->clientWidth == w.clientPixels().width() &&
                   placed->clientHeight == w.clientPixels().height() &&
                   forms::pixelsFromTwips(w.Left()) == placed->frameX() &&
                   forms::pixelsFromTwips(w.Top()) == placed->frameY();
        })) << describe(placed, w);

        // The frame's top-left corner where the description stores it: the caption bar with its
        // minimize button can be reached.
        EXPECT_EQ(placed->frameX(), 0) << describe(placed, w);
        EXPECT_EQ(placed->frameY(), 0) << describe(placed, w);
        EXPECT_EQ(w.Left(), 0);
        EXPECT_EQ(w.Top(), 0);

        forms::destroyAllWindows();
        QCoreApplication::processEvents();
    }
}

}  // namespace
