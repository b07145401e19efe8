/*
 * Splits a reading of the local date and time into LocalTime's fields.
 */
#include "platform/qt/system_clock.h"

#include <QDateTime>

namespace velkor {

LocalTime SystemClock::Now() const {
    // Read once, so that midnight cannot fall between the date and the time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

} // namespace velkor
