/*
 * Wires the two toggle labels and the four timers of the window to these handlers. A click only
 * enables a timer, and that timer's ticks then resize the window until a tick disables the timer.
 * Label1 picks the narrowing timer when the window is already full width and the widening one
 * otherwise, and Label2 picks by height in the same way. Each statement goes through
 * runSkippingFailures, so one failing step never keeps a handler's later statements from running.
 */
#include "size_animation.h"

#include "player_window.h"
#include "skip_on_error.h"

WindowSizeAnimation::WindowSizeAnimation(PlayerWindow& window) : w(window) {
    w.Label1.Click = [this] { Label1_Click(); };
    w.Label2.Click = [this] { Label2_Click(); };
    w.Timer3.Timer = [this] { Timer3_Timer(); };
    w.Timer2.Timer = [this] { Timer2_Timer(); };
    w.hei1.Timer = [this] { hei1_Timer(); };
    w.hei2.Timer = [this] { hei2_Timer(); };
}

void WindowSizeAnimation::Label1_Click() {
    if (w.Width() >= w.switches.fullWidth)
        runSkippingFailures([&] { w.Timer2.setEnabled(true); });
    else
        runSkippingFailures([&] { w.Timer3.setEnabled(true); });
}

void WindowSizeAnimation::Label2_Click() {
    runSkippingFailures(
        [&] {
            // A short window stays one step under ShortHeight (4780), so reaching this test at
            // 4800 or more means the window is tall and must shorten.
            if (w.Height() >= ShortHeight) w.hei1.setEnabled(true);
        },
        [&] {
            // This reads the state the previous statement left, so it must run second: hei2 starts
            // only when hei1 did not.
            if (!w.hei1.Enabled()) w.hei2.setEnabled(true);
        });
    // The MP3 window reloads its tag panel (its hidden `clk` button's procedure) afterwards.
    if (w.switches.label2RunsClk)
        runSkippingFailures([&] {
            // The guard keeps a window whose clk has no bound handler from calling an empty
            // function.
            if (w.clk.Click) w.clk.Click();
        });
}

void WindowSizeAnimation::Timer3_Timer() {
    runSkippingFailures([&] {
        if (w.Height() == TallHeight) w.listControl().setHeight(w.switches.tallListHeight);
    });
    if (w.Width() >= w.switches.fullWidth) {
        runSkippingFailures([&] { w.Timer3.setEnabled(false); });
    } else {
        // Each widening tick adds Step and shows pls again, for example 12885 to 12905.
        runSkippingFailures([&] { w.setWidth(w.Width() + Step); }, [&] { w.pls.setVisible(true); });
    }
}

void WindowSizeAnimation::Timer2_Timer() {
    // For example, a width of 12905 steps to 12885, and the next tick finds it at the bound and
    // stops the timer.
    if (w.Width() <= NarrowWidthBound) {
        runSkippingFailures([&] { w.Timer2.setEnabled(false); });
    } else {
        runSkippingFailures([&] { w.setWidth(w.Width() - Step); }, [&] { w.pls.setVisible(false); });
    }
}

void WindowSizeAnimation::hei1_Timer() {
    // At or under ShortHeight the list is set to its short height and the timer stops, but the
    // step below still runs in this tick: 4800 ends at 4780.
    if (w.Height() <= ShortHeight)
        runSkippingFailures([&] { w.listControl().setHeight(ShortListHeight); }, [&] { w.hei1.setEnabled(false); });
    // Label6 enabled and Label7 disabled mark the window as short; Main_MouseMove reads Label6 to
    // pick Label2's tooltip.
    runSkippingFailures([&] { w.setHeight(w.Height() - Step); }, [&] { w.Label6.setEnabled(true); },
                        [&] { w.Label7.setEnabled(false); });
}

void WindowSizeAnimation::hei2_Timer() {
    // At or over TallHeight the timer stops, yet this tick still steps once more, so 8100 ends at
    // 8120.
    if (w.Height() >= TallHeight)
        runSkippingFailures([&] { w.listControl().setHeight(w.switches.tallListHeight); },
                            [&] { w.hei2.setEnabled(false); });
    runSkippingFailures([&] { w.setHeight(w.Height() + Step); }, [&] { w.Label7.setEnabled(true); },
                        [&] { w.Label6.setEnabled(false); });
}
