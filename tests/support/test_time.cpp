/*
 * Stretches a quiet-machine time limit to suit the current run: the build's own factor, multiplied
 * by an optional one from the environment, with the result rounded up and capped at the int range.
 */
#include "support/test_time.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace velkor::test {

double TimeFactor() {
    double factor = VELKOR_TEST_SANITIZER_TIME_FACTOR;
    if (const char* text = std::getenv("VELKOR_TEST_TIME_FACTOR")) {
        char* end = nullptr;
        const double fromEnvironment = std::strtod(text, &end);
        // Text after the number, as in "2x", leaves end short of the terminator, so the whole
        // value is ignored.
        if (end != text && *end == '\0' && std::isfinite(fromEnvironment) && fromEnvironment > 0) {
            factor *= fromEnvironment;
        }
    }
    return factor;
}

int ScaledMs(int milliseconds) {
    const double scaled = std::ceil(milliseconds * TimeFactor());
    return scaled >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(scaled);
}

} // namespace velkor::test
