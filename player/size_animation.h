#pragma once
// WindowSizeAnimation: the width toggle (`Label1`; `Timer3` widens, `Timer2` narrows) that
// uncovers the station frame or file list at the right of the face, and the height toggle
// (`Label2`; `hei2` heightens, `hei1` shortens) that uncovers the mixer and tag panels below it.
// Each tick moves the window's edge 20 twips. The bound is tested before the step, so a run
// stops at the first tick that finds the window at or past its bound; the height steps step once
// more in their stopping tick, so a short window is one step under 4800 and a tall one one step
// over 8100, which is how the next click knows which way to go. Every statement of these
// handlers is skipped when it fails: a minimized window does not change size, and the animation
// goes on when it is restored.
class PlayerWindow;

class WindowSizeAnimation {
public:
    // The window's short and tall heights, its narrow width and the narrowing stop.
    static constexpr double ShortHeight = 4800;
    static constexpr double TallHeight = 8100;
    static constexpr double NarrowWidthBound = 12885;
    static constexpr double Step = 20;
    // The station frame's height while the window is short.
    static constexpr double ShortListHeight = 4380;

    explicit WindowSizeAnimation(PlayerWindow& window);

    void Label1_Click();
    void Label2_Click();
    void Timer3_Timer();
    void Timer2_Timer();
    void hei1_Timer();
    void hei2_Timer();

private:
    PlayerWindow& w;
};
