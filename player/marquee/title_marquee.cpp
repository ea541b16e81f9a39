/*
 * Walks the title label with two timers that hand over to each other at the turning points, and
 * each tick ends with the optional window rename; restart and park both put the label back at
 * 10320.
 */
#include "title_marquee.h"

#include "runtime/numbers.h"

TitleMarquee::TitleMarquee(Controls controls) : c_(controls) {
    c_.scr1.Timer = [this] { scr1_Timer(); };
    c_.scr2.Timer = [this] { scr2_Timer(); };
}

void TitleMarquee::nameWindowWith(std::function<QString()> captionSource) { captionSource_ = std::move(captionSource); }

void TitleMarquee::setTitle(const QString& title) {
    c_.fName.setCaption(title);  // the label sizes itself to the text
    // Stored as text and parsed back on every scr1 tick; a 2000-twip title gives 8320.
    c_.wdth1.setText(rt::CStr(RightReference - c_.fName.Width()));
}

void TitleMarquee::restart(const QString& title) {
    c_.fName.setLeft(RightReference);
    setTitle(title);
    c_.scr1.setEnabled(true);
}

void TitleMarquee::park() {
    c_.scr1.setEnabled(false);
    c_.scr2.setEnabled(false);
    c_.fName.setLeft(RightReference);
}

void TitleMarquee::scr1_Timer() {
    if (c_.fName.Left() >= c_.wdth1.Text().toDouble()) {
        c_.scr1.setEnabled(false);
        c_.scr2.setEnabled(true);
    } else {
        c_.fName.setLeft(c_.fName.Left() + Step);
    }
    nameWindow();
}

void TitleMarquee::scr2_Timer() {
    // Exact equality holds: from 10320 every step is 10 and 10320 − 1920 = 8400, so the walk lands
    // on 1920.
    if (c_.fName.Left() == LeftEnd) {
        c_.scr1.setEnabled(true);
        c_.scr2.setEnabled(false);
    } else {
        c_.fName.setLeft(c_.fName.Left() - Step);
    }
    nameWindow();
}

void TitleMarquee::nameWindow() {
    if (captionSource_) c_.fName.form()->setCaption(captionSource_());
}
