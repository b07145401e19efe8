// One notification per quiet time: hits in between wait, the latest is shown when the time is
// over with the number of the others, and none is lost when the caller comes late.
#include "core/chat/notification_throttle.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

using namespace std::chrono_literals;

TEST(NotificationThrottle, ShowsOnePerQuietTimeAndCountsTheRest) {
    NotificationThrottle throttle(5s);
    const NotificationThrottle::TimePoint t0{100s};

    auto first = throttle.Offer({"A", "one", 0}, t0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->line, "one");
    EXPECT_FALSE(throttle.DueAt());

    EXPECT_FALSE(throttle.Offer({"B", "two", 0}, t0 + 1s));
    EXPECT_FALSE(throttle.Offer({"C", "three", 0}, t0 + 2s));
    EXPECT_EQ(throttle.DueAt(), t0 + 5s);
    EXPECT_FALSE(throttle.TakeDue(t0 + 4s));

    auto due = throttle.TakeDue(t0 + 5s);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->sender, "C");
    EXPECT_EQ(due->more, 1);
    EXPECT_FALSE(throttle.TakeDue(t0 + 20s)); // nothing waits any more

    // A hit that waited and was not taken in time is counted into the next one shown.
    EXPECT_FALSE(throttle.Offer({"D", "four", 0}, t0 + 6s));
    auto late = throttle.Offer({"E", "five", 0}, t0 + 30s);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->sender, "E");
    EXPECT_EQ(late->more, 1);
}

} // namespace
} // namespace velkor
