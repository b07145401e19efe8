// The watch's nine slots and sound box without a window: plain values that a test sets.
#pragma once

#include "ports/watch_values.h"

namespace velkor::test {

using FakeWatchControls = ports::WatchValues;

} // namespace velkor::test
