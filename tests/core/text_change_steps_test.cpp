// The steps that describe a change of the chat text: appended lines arrive as one insertion of
// the new text only, a front cut as one removal, and any other change as the stretch that
// really changed, never the whole text again.
#include "core/text/text_change_steps.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Replays the steps on a copy of the old text, in order. A step's position counts in the text as
// the earlier steps left it: in "front cut and lines appended", removing "one\n" leaves the nine
// characters of "two\nthree", so the insertion stands at 9 and not at 13.
std::u16string Apply(std::u16string text, const std::vector<TextChangeStep>& steps) {
    for (const TextChangeStep& step : steps) {
        if (step.kind == TextChangeStep::Kind::Remove) {
            // A removal carries the text it takes as well as its place, so a step of the right
            // length at the wrong place fails here.
            EXPECT_EQ(text.substr(step.position, step.text.size()), step.text);
            text.erase(step.position, step.text.size());
        } else {
            text.insert(step.position, step.text);
        }
    }
    return text;
}

// Turns the steps into one string that a table row can hold: sign, position, colon, text and a
// space. The space follows the last step too, and no steps at all give "".
std::string Describe(const std::vector<TextChangeStep>& steps) {
    std::string out;
    for (const TextChangeStep& step : steps) {
        out += step.kind == TextChangeStep::Kind::Remove ? "-" : "+";
        out += std::to_string(step.position) + ":";
        for (char16_t c : step.text) {
            // The cast narrows UTF-16 to one byte, which loses nothing for the ASCII texts of the
            // rows.
            out += static_cast<char>(c);
        }
        out += " ";
    }
    return out;
}

struct Case {
    const char* what;
    std::u16string before;
    std::u16string after;
    std::string steps;
};

const Case kTellOnlyWhatChanged[] = {
    {.what = "nothing", .before = u"a\nb", .after = u"a\nb", .steps = ""},
    {.what = "first text", .before = u"", .after = u"hello\n", .steps = "+0:hello\n "},
    {.what = "lines appended",
     .before = u"one\ntwo",
     .after = u"one\ntwo\nthree\nfour",
     .steps = "+7:\nthree\nfour "},
    {.what = "front cut",
     .before = u"one\ntwo\nthree",
     .after = u"three",
     .steps = "-0:one\ntwo\n "},
    {.what = "front cut and lines appended",
     .before = u"one\ntwo\nthree",
     .after = u"two\nthree\nfour",
     .steps = "-0:one\n +9:\nfour "},
    {.what = "cleared", .before = u"one\ntwo", .after = u"", .steps = "-0:one\ntwo "},
    // The kept text repeats the cut text: the cut is still the shortest one.
    {.what = "repeated lines",
     .before = u"ab\nab\nab",
     .after = u"ab\nab\nab\nab",
     .steps = "+8:\nab "},
    {.what = "cut of a repeated line",
     .before = u"ab\nab\nab",
     .after = u"ab\nab\nx",
     .steps = "-6:ab +6:x "},
    {.what = "a word changed inside",
     .before = u"the quick fox",
     .after = u"the slow fox",
     .steps = "-4:quick +4:slow "},
};

class TellOnlyWhatChanged : public ::testing::TestWithParam<Case> {};

TEST_P(TellOnlyWhatChanged, Row) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.what);
    const auto steps = TextChangeSteps(c.before, c.after);
    EXPECT_EQ(Describe(steps), c.steps);
    // The string above pins down the exact steps; replaying them shows that they really lead from
    // the old text to the new one.
    EXPECT_EQ(Apply(c.before, steps), c.after);
}

INSTANTIATE_TEST_SUITE_P(TextChangeSteps, TellOnlyWhatChanged,
                         ::testing::ValuesIn(kTellOnlyWhatChanged), test::CaseNames(&Case::what));

TEST(TextChangeSteps, AFrontCutOfALongPageIsOneRemovalAndOneInsertion) {
    std::u16string before;
    for (int n = 0; n < 2000; ++n) {
        // Seven characters a line make 14,000 in all, and the letters repeat after 26 lines.
        before += u"line " + std::u16string(1, static_cast<char16_t>(u'a' + n % 26)) + u"\n";
    }
    // Half is 7,000 characters, so the kept text begins exactly at a line. Because the letters
    // repeat, a cut 26 lines longer would also leave a tail that matches the start of the new
    // text; the size check below accepts the shortest cut alone.
    const std::u16string kept = before.substr(before.size() / 2);
    const std::u16string after = kept + u"new line\n";
    const auto steps = TextChangeSteps(before, after);
    // Stops the test here on a wrong count, because the checks below index both steps.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, TextChangeStep::Kind::Remove);
    EXPECT_EQ(steps[0].text.size(), before.size() - kept.size());
    EXPECT_EQ(steps[1].kind, TextChangeStep::Kind::Insert);
    EXPECT_EQ(steps[1].text, u"new line\n");
    EXPECT_EQ(Apply(before, steps), after);
}

} // namespace
} // namespace velkor
