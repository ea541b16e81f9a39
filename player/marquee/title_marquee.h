#pragma once
// TitleMarquee: the title label fName walks 10 twips a tick between a left end at 1920 twips and
// the point where its right edge reaches 10320, moved right by scr1 and left by scr2. The right
// turning point (10320 minus the title's width) is kept as text in the hidden text box wdth1,
// and the turning test reads it from there, so it is as old as the last title written.
//
// A restart puts the title at 10320, beyond its turning point: the first scr1 tick hands over to
// scr2 at once, which walks it to 1920 (840 ticks); from there scr1 walks it right again. A
// title wider than 8400 twips has its turning point left of 1920 and stands at 1920 while the two
// timers hand over to each other every tick. Parking stops both with the title at 10320.
//
// A station window also names its station in its caption on every tick (the caption source);
// the MP3 window passes none and its caption is left alone.
#include "forms/forms.h"

#include <functional>

class TitleMarquee {
public:
    static constexpr double RightReference = 10320;  // also where the title is parked
    static constexpr double LeftEnd = 1920;
    static constexpr double Step = 10;

    struct Controls {
        forms::Label& fName;
        forms::TextBox& wdth1;
        forms::Timer& scr1;
        forms::Timer& scr2;
    };

    // Binds the ticks of scr1 and scr2.
    explicit TitleMarquee(Controls controls);
    TitleMarquee(const TitleMarquee&) = delete;
    TitleMarquee& operator=(const TitleMarquee&) = delete;

    // From now on every tick makes `captionSource` the caption of the window that holds fName
    // (the station windows name their station).
    void nameWindowWith(std::function<QString()> captionSource);

    // The title's text; the turning point follows its new width.
    void setTitle(const QString& title);
    // From the right again, with this title (the station windows' stss Click).
    void restart(const QString& title);
    // The stop hot spot: both timers off, the title at 10320.
    void park();

private:
    void scr1_Timer();
    void scr2_Timer();
    void nameWindow();

    Controls c_;
    std::function<QString()> captionSource_;
};
