// The one speech queue: a topic says its newest state when its turn comes, one thing at a
// time, the traffic's topics with a pause after them, and what the user asked for at once.
#include "core/chat/speech_queue.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

using namespace std::chrono_literals;
using Topic = SpeechTopic;

const SpeechQueue::TimePoint t0{100s};

TEST(SpeechQueue, OneThingAtATimeTheTrafficWithAPauseAfterIt) {
    SpeechQueue queue({100ms, 2000ms});
    EXPECT_FALSE(queue.NextAt());
    queue.Mark(Topic::Hits);
    ASSERT_EQ(queue.Next(t0), Topic::Hits);
    queue.Said(Topic::Hits, 30, t0); // 3 s of speech
    EXPECT_FALSE(queue.Next(t0));    // unmarked once taken

    // While it is said: the status waits for half of it (the screen reader queues it), the
    // next hits for its end and the pause after it (as long as the speech, at least the pause).
    queue.Mark(Topic::Hits);
    queue.Mark(Topic::Status);
    EXPECT_EQ(queue.NextAt(), t0 + 1500ms);
    EXPECT_FALSE(queue.Next(t0 + 1400ms));
    ASSERT_EQ(queue.Next(t0 + 1500ms), Topic::Status);
    queue.Said(Topic::Status, 10, t0 + 1500ms); // 1 s; no pause after a status
    EXPECT_EQ(queue.NextAt(), t0 + 6s);
    EXPECT_FALSE(queue.Next(t0 + 5900ms));
    EXPECT_EQ(queue.Next(t0 + 6s), Topic::Hits);

    // A short line: the pause is at least the fixed one.
    queue.Said(Topic::Lines, 5, t0 + 10s);
    queue.Mark(Topic::Lines);
    EXPECT_EQ(queue.NextAt(), t0 + 10s + 500ms + 2s);
}

TEST(SpeechQueue, TheUsersAnswerGoesFirstAndAtOnceAndStaleTopicsAreDropped) {
    SpeechQueue queue({100ms, 2000ms});
    queue.Said(Topic::Lines, 100, t0); // 10 s
    queue.Mark(Topic::Lines);
    queue.Mark(Topic::Status);
    queue.Mark(Topic::Reply);
    EXPECT_EQ(queue.Next(t0 + 1s), Topic::Reply);
    EXPECT_FALSE(queue.Next(t0 + 1s));
    queue.Drop(Topic::Status); // the link came back: the countdown waiting is stale
    EXPECT_EQ(queue.Next(t0 + 11s), std::nullopt); // the lines still in their pause
    EXPECT_EQ(queue.Next(t0 + 20s), Topic::Lines);
    EXPECT_FALSE(queue.NextAt());
    // Nothing said (the source had nothing after all) keeps the channel free.
    queue.Said(Topic::Hits, 0, t0 + 30s);
    queue.Mark(Topic::Hits);
    EXPECT_EQ(queue.Next(t0 + 30s), Topic::Hits);
}

} // namespace
} // namespace velkor
