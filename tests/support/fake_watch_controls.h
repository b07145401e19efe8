// The watch's nine slots and sound box without a window: plain values that a test sets.
#pragma once

#include "core/watch_values.h"

namespace velkor::test {

using FakeWatchControls = WatchValues;

} // namespace velkor::test
