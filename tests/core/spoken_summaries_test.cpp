// What busy traffic becomes for a screen reader: the hits since it last spoke as one sentence,
// and the burst after a connection as one count.
#include "core/chat/login_burst.h"
#include "core/chat/watch_hit_digest.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

using namespace std::chrono_literals;

TEST(WatchHitDigest, OneHitWithItsSenderSeveralAsOneSentenceNamingTheLast) {
    WatchHitDigest digest;
    EXPECT_EQ(digest.Take(), "");
    digest.Add("Q0ABC Bob", "tropo to the south");
    EXPECT_EQ(digest.Take(), "Watch hit from Q0ABC Bob: tropo to the south");
    EXPECT_EQ(digest.Take(), "");
    for (int n = 0; n < 4; ++n) {
        digest.Add("DL7ZQM", "hit " + std::to_string(n));
    }
    digest.Add("PA3XKV Henk", "cq 144");
    EXPECT_EQ(digest.Count(), 5u);
    EXPECT_EQ(digest.Take(), "5 watch hits: last from PA3XKV Henk: cq 144");
    digest.Add("", "DX de SP9XQZ: 1296150.0 OK1ZVW");
    digest.Add("", "DX de SP9XQZ: 1296150.0 OK1ZVW");
    EXPECT_EQ(digest.Take(), "2 watch hits: last: DX de SP9XQZ: 1296150.0 OK1ZVW");
    digest.Add("A", "x");
    digest.Clear();
    EXPECT_EQ(digest.Take(), "");
}

TEST(LoginBurst, EndsAtAGapOrAtTheLatestAndCountsOnlyALongOne) {
    const LoginBurst::TimePoint t0{100s};
    struct Case {
        const char* what;
        int reads;       // of 10 lines each, 100 ms apart
        int hitsInFirst; // watch hits in the first read
        const char* summary;
    };
    const Case cases[] = {
        {.what = "a short start", .reads = 1, .hitsInFirst = 0, .summary = ""},
        {.what = "a burst", .reads = 5, .hitsInFirst = 1, .summary = "50 lines, 1 watch hit"},
        {.what = "a burst with hits",
         .reads = 3,
         .hitsInFirst = 3,
         .summary = "30 lines, 3 watch hits"},
        {.what = "traffic that goes on",
         .reads = 50,
         .hitsInFirst = 0,
         .summary = "500 lines"}, // ends 5 s after the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoginBurst burst;
        EXPECT_FALSE(burst.Open());
        burst.Begin(t0);
        LoginBurst::TimePoint at = t0;
        for (int n = 0; n < c.reads; ++n) {
            at = t0 + 100ms * n;
            burst.Add(10, n == 0 ? static_cast<std::size_t>(c.hitsInFirst) : 0, at);
        }
        const auto end = *burst.EndsAt();
        EXPECT_EQ(end, std::min(at + LoginBurst::kQuiet, t0 + LoginBurst::kLongest));
        EXPECT_FALSE(burst.End(end - 1ms));
        const auto ending = burst.End(end);
        ASSERT_TRUE(ending);
        EXPECT_EQ(ending->summary, c.summary);
        EXPECT_FALSE(burst.Open());
        burst.Add(10, 0, end); // after its end: not counted
        EXPECT_FALSE(burst.EndsAt());
    }
}

} // namespace
} // namespace velkor
