/*
 * Looks the delay up in a table and holds the index inside it: attempt -1 gives 5, 3 gives 40, and
 * 4 or more gives 60.
 */
#include "connection/reconnect_backoff.h"

#include <array>
#include <cstddef>

namespace velkor {

int ReconnectDelaySeconds(int attempt) {
    constexpr std::array<int, 5> kDelays{5, 10, 20, 40, 60};
    if (attempt < 0) {
        return kDelays.front();
    }
    const auto index = static_cast<std::size_t>(attempt);
    return index < kDelays.size() ? kDelays[index] : kDelays.back();
}

} // namespace velkor
