// How long a test waits for something that must happen, in one place. Every limit is a base
// figure for a quiet machine, scaled: three times in the sanitizer build (AddressSanitizer
// slows the client several times over), and by VELKOR_TEST_TIME_FACTOR (a positive number) on
// a machine that is busy or slow. A wait ends as soon as its condition holds, so a longer limit
// costs nothing when things work.
#pragma once

#include <chrono>

namespace velkor::test {

// The product of the sanitizer build's factor and VELKOR_TEST_TIME_FACTOR (1 when unset or
// not a positive number).
double TimeFactor();

// A limit of `milliseconds` on a quiet machine, scaled by TimeFactor().
int ScaledMs(int milliseconds);

inline std::chrono::milliseconds Scaled(std::chrono::milliseconds limit) {
    return std::chrono::milliseconds(ScaledMs(static_cast<int>(limit.count())));
}

// The usual limit for a peer, a window or a process to answer: 10 s on a quiet machine.
inline const int kWaitMs = ScaledMs(10000);
// Qt's own default for QTest::qWaitFor, scaled: pass it where a wait used the default.
inline const int kShortWaitMs = ScaledMs(5000);

} // namespace velkor::test
