/*
 * Counts lines and hits between Begin and a successful End, which resets everything; outside that
 * span Add changes nothing.
 */
#include "core/chat/login_burst.h"

#include <algorithm>

namespace velkor {

void LoginBurst::Begin(TimePoint now) {
    *this = LoginBurst();
    begun_ = now;
    lastRead_ = now;
}

void LoginBurst::Add(std::size_t lines, std::size_t hits, TimePoint now) {
    if (!begun_) {
        return;
    }
    lines_ += lines;
    hits_ += hits;
    lastRead_ = now;
}

std::optional<LoginBurst::TimePoint> LoginBurst::EndsAt() const {
    if (!begun_) {
        return std::nullopt;
    }
    // With reads still coming, a last one at 4.5 s gives min(5.5, 5.0), so the burst ends 5 s
    // after Begin.
    return std::min(lastRead_ + kQuiet, *begun_ + kLongest);
}

std::optional<LoginBurst::Ending> LoginBurst::End(TimePoint now) {
    const auto at = EndsAt();
    if (!at || now < *at) {
        return std::nullopt;
    }
    Ending ending;
    // Below 20 lines the summary stays empty, but an Ending is still returned.
    if (lines_ >= kSummarisedFrom) {
        ending.summary = std::to_string(lines_) + " lines";
        if (hits_ > 0) {
            ending.summary +=
                ", " + std::to_string(hits_) + (hits_ == 1 ? " watch hit" : " watch hits");
        }
    }
    *this = LoginBurst();
    return ending;
}

} // namespace velkor
