#include "frame_pacer.h"

#include "runtime/doevents.h"

#include <QEventLoop>
#include <QTimer>

FramePacer::FramePacer(std::chrono::nanoseconds framePeriod) : period_(framePeriod) { clock_.start(); }

void FramePacer::processMessages() {
    rt::DoEvents();

    const std::chrono::nanoseconds now{clock_.nsecsElapsed()};
    nextFrame_ += period_;
    // A frame that came late (a long handler, a busy machine) is not made up by a burst of
    // frames: the pace starts again from now.
    if (nextFrame_ < now) nextFrame_ = now;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - now);
    if (wait.count() <= 0) return;

    QEventLoop loop;
    QTimer::singleShot(wait, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
