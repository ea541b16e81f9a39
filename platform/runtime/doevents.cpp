/*
 * Hands one pass over all waiting events to Qt's event loop.
 */
#include "runtime/doevents.h"

#include <QCoreApplication>

namespace rt {
void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
}  // namespace rt
