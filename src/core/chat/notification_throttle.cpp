/*
 * Limits how often a hit is shown. Offer either releases a hit or stores it, DueAt gives the time
 * to come back, and TakeDue then releases the stored one. Both releases restart the quiet time and
 * empty the store.
 */
#include "core/chat/notification_throttle.h"

#include <utility>

namespace velkor {

std::optional<WatchNotification> NotificationThrottle::Offer(WatchNotification hit, TimePoint now) {
    if (!Quiet(now)) {
        waiting_ = std::move(hit);
        // A newer hit replaces the stored one, but the count includes them all.
        ++waitingCount_;
        return std::nullopt;
    }
    hit.more += waitingCount_; // hits that waited past their time are not lost
    waiting_.reset();
    waitingCount_ = 0;
    lastShown_ = now;
    return hit;
}

std::optional<WatchNotification> NotificationThrottle::TakeDue(TimePoint now) {
    if (!waiting_ || !Quiet(now)) {
        return std::nullopt;
    }
    WatchNotification due = std::move(*waiting_);
    // The hit shown is itself in the count: three waiting hits add 2. Offer adds the full count
    // because its new hit was never counted.
    due.more += waitingCount_ - 1;
    waiting_.reset();
    waitingCount_ = 0;
    lastShown_ = now;
    return due;
}

std::optional<NotificationThrottle::TimePoint> NotificationThrottle::DueAt() const {
    if (!waiting_) {
        return std::nullopt;
    }
    return lastShown_ ? *lastShown_ + quietTime_ : TimePoint{};
}

} // namespace velkor
