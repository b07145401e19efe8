/*
 * Blocks the calling thread when the duration is positive.
 */
#include "platform/qt/qt_sleeper.h"

#include <QThread>

namespace velkor {

void QtSleeper::Sleep(int milliseconds) {
    // Cast to unsigned long, a negative value would become a huge wait.
    if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

} // namespace velkor
