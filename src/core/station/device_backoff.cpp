/*
 * Doubles the wait with each failure in a row, up to a ceiling.
 */
#include "core/station/device_backoff.h"

#include <algorithm>

namespace velkor {

int DeviceRetryMilliseconds(int failures) {
    // The clamp bounds the shift: six or more failures give 32000, cut to 30000.
    const int doublings = std::clamp(failures, 1, 6) - 1;
    return std::min(1000 << doublings, 30000);
}

} // namespace velkor
