// At most one desktop notification per quiet time: a hit that comes sooner waits, and when the
// quiet time is over the latest waiting hit is shown with the number of the others.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace velkor {

struct WatchNotification {
    std::string sender;
    std::string line;
    int more = 0; // other hits folded into this one
};

class NotificationThrottle {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit NotificationThrottle(std::chrono::milliseconds quietTime = std::chrono::seconds(5))
        : quietTime_(quietTime) {}

    // A hit: the notification to show now, or nothing (it waits, and is counted).
    std::optional<WatchNotification> Offer(WatchNotification hit, TimePoint now);
    // The waiting notification, once the quiet time after the last one shown is over.
    std::optional<WatchNotification> TakeDue(TimePoint now);
    // When TakeDue will give something; nothing when no hit waits.
    std::optional<TimePoint> DueAt() const;

private:
    bool Quiet(TimePoint now) const { return !lastShown_ || now - *lastShown_ >= quietTime_; }

    std::chrono::milliseconds quietTime_;
    std::optional<TimePoint> lastShown_;
    std::optional<WatchNotification> waiting_;
    int waitingCount_ = 0;
};

} // namespace velkor
