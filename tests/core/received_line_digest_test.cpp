// What a screen reader is told of the received lines: a few in full, a burst summarised; and
// which lines the setting asks for.
#include "core/chat/received_line_digest.h"
#include "core/chat/speak_lines.h"
#include "support/case_names.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velkor {
namespace {

struct DigestCase {
    const char* name;
    std::vector<std::pair<std::string, bool>> lines; // text, watch hit
    std::string said;
};

// Forty lines, with watch hits on the 7th and the 30th.
std::vector<std::pair<std::string, bool>> Burst() {
    std::vector<std::pair<std::string, bool>> burst;
    for (int n = 1; n <= 40; ++n) {
        burst.emplace_back("line " + std::to_string(n), n == 7 || n == 30);
    }
    return burst;
}

// The limit lies between three and four lines: three are said in full, joined by line breaks, four
// become a count. A summary with hits names the last hit in place of the last line, so of a, b, c
// (hit) and d it names c. One hit takes the singular.
const DigestCase kAFewLinesInFullABurstSummarised[] = {
    {.name = "nothing", .lines = {}, .said = ""},
    {.name = "one line", .lines = {{"1835 Q0ABC> hello", false}}, .said = "1835 Q0ABC> hello"},
    {.name = "a hit",
     .lines = {{"1835 Q0ABC> tropo", true}},
     .said = "Watch hit: 1835 Q0ABC> tropo"},
    {.name = "three lines",
     .lines = {{"a", false}, {"b", true}, {"c", false}},
     .said = "a\nWatch hit: b\nc"},
    {.name = "four lines",
     .lines = {{"a", false}, {"b", false}, {"c", false}, {"d", false}},
     .said = "4 new lines. Last line: d"},
    {.name = "a burst with hits",
     .lines = Burst(),
     .said = "40 new lines, 2 watch hits. Last watch hit: line 30"},
    {.name = "a burst with one hit",
     .lines = {{"a", false}, {"b", false}, {"c", true}, {"d", false}},
     .said = "4 new lines, 1 watch hit. Last watch hit: c"},
};

class AFewLinesInFullABurstSummarised : public ::testing::TestWithParam<DigestCase> {};

// The second Take proves that the first one emptied the digest; otherwise the same lines would be
// spoken again.
TEST_P(AFewLinesInFullABurstSummarised, Row) {
    const DigestCase& c = GetParam();
    ReceivedLineDigest digest;
    for (const auto& [line, hit] : c.lines) {
        digest.Add(line, hit);
    }
    EXPECT_EQ(digest.Take(), c.said) << c.name;
    EXPECT_EQ(digest.Take(), "") << c.name << ": taken once";
}

INSTANTIATE_TEST_SUITE_P(ReceivedLineDigest, AFewLinesInFullABurstSummarised,
                         ::testing::ValuesIn(kAFewLinesInFullABurstSummarised),
                         test::CaseNames(&DigestCase::name));

// Five lines are past the limit for full text. Had their count or hits outlived the Take, "f"
// would be reported as the sixth line of a burst and not by itself.
TEST(ReceivedLineDigest, StartsAfreshAfterATake) {
    ReceivedLineDigest digest;
    for (const char* line : {"a", "b", "c", "d", "e"}) {
        digest.Add(line, true);
    }
    digest.Take();
    digest.Add("f", false);
    EXPECT_EQ(digest.Take(), "f");
}

TEST(SpeakLines, ParsedInAnyCaseWithHitsAsTheDefault) {
    // Case is ignored but spaces are not trimmed: " ALL" is no known word and falls back to Hits,
    // as do the empty value and "ON".
    const std::pair<const char*, SpeakLines> cases[] = {
        {"", SpeakLines::Hits},   {"HITS", SpeakLines::Hits}, {"ALL", SpeakLines::All},
        {"all", SpeakLines::All}, {"Off", SpeakLines::Off},   {" ALL", SpeakLines::Hits},
        {"ON", SpeakLines::Hits},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ParseSpeakLines(value), expected) << value;
    }
}

} // namespace
} // namespace velkor
