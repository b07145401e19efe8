/*
 * Keeps the newest hit's sender and line beside a running count; Take builds its sentence before
 * Clear resets all three, so the next hit counts as one again.
 */
#include "core/chat/watch_hit_digest.h"

#include <utility>

namespace velkor {

void WatchHitDigest::Add(std::string sender, std::string line) {
    sender_ = std::move(sender);
    line_ = std::move(line);
    ++count_;
}

std::string WatchHitDigest::Take() {
    if (count_ == 0) {
        return {};
    }
    std::string said =
        count_ == 1 ? std::string("Watch hit") : std::to_string(count_) + " watch hits: last";
    if (!sender_.empty()) {
        said += " from " + sender_;
    }
    said += ": " + line_;
    Clear();
    return said;
}

} // namespace velkor
