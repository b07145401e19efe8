/*
 * Dispatches queued events synchronously, so their handlers may re-enter the caller.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace velkor {

void QtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

} // namespace velkor
