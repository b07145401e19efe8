// The walk through the sent lines: newest first, the typed line kept for the way back,
// duplicates of the newest entry and empty lines left out, and the oldest dropped at capacity.
#include "core/chat/input_history.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

// Keys: 'U' for Up, 'D' for Down; each gives what the input line shows afterwards.
std::vector<std::string> Walk(InputHistory& history, std::string shown, const std::string& keys) {
    std::vector<std::string> seen;
    for (char key : keys) {
        // Older is given the shown line so that the history can hand it back when the walk returns
        // past the newest entry; Newer needs no such text. Any key other than 'U' counts as Down.
        const auto next = key == 'U' ? history.Older(shown) : history.Newer();
        // An empty result means there is nowhere to go in that direction, and the line stays as it
        // was.
        if (next) {
            shown = *next;
        }
        // Recorded even when nothing changed, so the result has exactly one entry per key.
        seen.push_back(shown);
    }
    return seen;
}

struct WalkCase {
    const char* name;
    std::vector<std::string> sent;
    // The unsent text in the input line when the walk begins.
    std::string typed;
    std::string keys;
    std::vector<std::string> expected;
};

class InputHistoryWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(InputHistoryWalk, ShowsTheExpectedLines) {
    const WalkCase& c = GetParam();
    InputHistory history;
    // Empty and repeated lines are passed to Add as well, since leaving them out is the history's
    // task and what some rows check.
    for (const auto& line : c.sent) {
        history.Add(line);
    }
    EXPECT_EQ(Walk(history, c.typed, c.keys), c.expected);
}

// In the first row the fourth Up stays on "one", the oldest, and the fourth Down stays on "draft".
// In the row with repeats only the second "b" is dropped: the last "a" follows a "b", so a, b, a
// are kept and "a" is shown both first and third.
INSTANTIATE_TEST_SUITE_P(Cases, InputHistoryWalk,
                         ::testing::Values(WalkCase{.name = "NewestFirstAndBackToTheTypedLine",
                                                    .sent = {"one", "two", "three"},
                                                    .typed = "draft",
                                                    .keys = "UUUUDDDD",
                                                    .expected = {"three", "two", "one", "one",
                                                                 "two", "three", "draft", "draft"}},
                                           WalkCase{.name = "EmptyHistoryLeavesTheLine",
                                                    .sent = {},
                                                    .typed = "draft",
                                                    .keys = "UD",
                                                    .expected = {"draft", "draft"}},
                                           WalkCase{.name = "DownFirstDoesNothing",
                                                    .sent = {"one"},
                                                    .typed = "draft",
                                                    .keys = "D",
                                                    .expected = {"draft"}},
                                           WalkCase{.name = "RepeatOfTheNewestIsKeptOnce",
                                                    .sent = {"a", "b", "b", "a"},
                                                    .typed = "",
                                                    .keys = "UUUU",
                                                    .expected = {"a", "b", "a", "a"}},
                                           WalkCase{.name = "EmptyLinesAreNotKept",
                                                    .sent = {"a", "", "b"},
                                                    .typed = "",
                                                    .keys = "UUU",
                                                    .expected = {"b", "a", "a"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputHistory, KeepsTheNewestUpToItsCapacityAndRestartsAfterASend) {
    // A capacity of 3 with four lines added pushes out "1".
    InputHistory history(3);
    for (const char* line : {"1", "2", "3", "4"}) {
        history.Add(line);
    }
    EXPECT_EQ(history.Size(), 3u);
    // The fourth Up repeats "2", which shows that "1" is gone, and leaves the walk standing at the
    // oldest entry for the step below.
    EXPECT_EQ(Walk(history, "", "UUUU"), (std::vector<std::string>{"4", "3", "2", "2"}));

    // A send in the middle of a walk: the next Up starts from the newest again.
    history.Add("5");
    // Adding "5" pushes out "2" and ends the earlier walk. Up therefore gives "5" rather than
    // staying near the oldest entry, and Down returns "x", the text this walk began with, not the
    // one before it.
    EXPECT_EQ(Walk(history, "x", "UD"), (std::vector<std::string>{"5", "x"}));
    EXPECT_EQ(InputHistory().Size(), 0u);
    // Pins the default, so a change to the capacity has to be made here too.
    EXPECT_EQ(InputHistory::kDefaultCapacity, 100u);
}

} // namespace
} // namespace velkor
