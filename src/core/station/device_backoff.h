// How long a failed radio or rotator waits before it is tried again: 1 s after the first
// failure, then 2, 4, 8 and 16 s, and 30 s after every failure after that, so that a pulled
// cable costs the device's thread little and a daemon that comes back is found soon.
#pragma once

namespace velkor {

// failures counts the failures in a row, from 1; fewer count as 1.
int DeviceRetryMilliseconds(int failures);

} // namespace velkor
