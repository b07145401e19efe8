// The chat log's lines from received chunks and sent lines: one log line per received line
// whatever the chunks, stamped when it began; sent lines marked; the password never written.
#include "core/chat/chat_log_lines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

struct Step {
    char kind; // 'R' received bytes, 'S' a sent line, 'F' flush, 'L' a step of the link
    std::string text;
    // Unused by a flush, whose line keeps the time it began: "bye" received at second 5 comes out
    // as 18:35:05.
    int second = 0; // the clock's second when the step happens
};

struct LogCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<Step> steps;
    // The text of a LogLine already starts with the time, so "2024-03-09 18:35:01 one" is the
    // date, a space and the text "18:35:01 one".
    std::vector<std::string> expected; // "date text"
    // A sent line equal to it is masked even without a prompt, while "secrets" is logged as typed.
    // A password of blanks masks nothing, or a line of two blanks would be hidden.
    std::string password = "secret";
    // A received password prompt hides the next sent line only while this is true. When false,
    // "Password manager tips" is ordinary chat and the reply to it is logged.
    bool inLoginDialogue = true; // when the lines are sent
};

// Date, hour and minute are fixed, so the expected lines of the table differ only in their
// seconds.
LocalTime At(int second) {
    return {2024, 3, 9, 18, 35, second};
}

// Each case gets a fresh log, so no half line or pending prompt leaks into the next. Nothing is
// flushed at the end: text still waiting, such as "1836 X" after the last line break, must be
// absent from the expected lines.
std::vector<std::string> RunSteps(const LogCase& c) {
    ChatLogLines log;
    std::vector<std::string> out;
    for (const Step& step : c.steps) {
        std::vector<LogLine> lines;
        if (step.kind == 'R') {
            lines = log.Received(step.text, At(step.second));
        } else if (step.kind == 'S') {
            // Can give two lines: a waiting prompt is ended first under its own time, then the
            // sent line follows. "login: " at second 1 and "N0CALL" at second 2 come out in that
            // order.
            lines = log.Sent(step.text, At(step.second), c.password, c.inLoginDialogue);
        } else if (step.kind == 'L') {
            // Can give nothing yet: "Logged in as Q9ZZ" in the middle of "1835 Q0ABC> hal" comes
            // out only once "f a line\r\n" has ended that line, and still carries second 1. "Link
            // lost" instead ends the half line at once and follows it.
            lines = log.Link(step.text, At(step.second));
        } else {
            // A second flush in a row has nothing waiting and gives no line.
            lines = log.Flush();
        }
        for (const LogLine& line : lines) {
            out.push_back(line.date + " " + line.text);
        }
    }
    return out;
}

class ChatLogLinesCases : public ::testing::TestWithParam<LogCase> {};

TEST_P(ChatLogLinesCases, GiveTheExpectedLog) {
    EXPECT_EQ(RunSteps(GetParam()), GetParam().expected);
}

// CR, LF, CR LF and LF CR each end one line, so "a\n\rb\rc\r\n\r\nd\n" gives a, b, c, an empty
// line and d. After a flush the late "\r\n" of "bye" belongs to the line already written and adds
// no empty one. A prompt is found in any letter case, after leading blanks, across chunks or in
// the middle of a line, and hides one sent line: "typed-by-hand" is masked, "hello all" is not.
// The mask replaces the text but keeps the line and its time.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChatLogLinesCases,
    ::testing::Values(
        LogCase{.name = "APasswordPromptAfterTheLoginDialogueIsAnotherUsersText",
                .steps = {{'R', "Password manager tips\r\n", 1}, {'S', "thanks for the tip", 2}},
                .expected = {"2024-03-09 18:35:01 Password manager tips",
                             "2024-03-09 18:35:02 >> thanks for the tip"},
                .password = "secret",
                .inLoginDialogue = false},
        LogCase{.name = "ALineInThreeChunksIsOneLineStampedWhenItBegan",
                .steps = {{'R', "1835 Q0A", 1}, {'R', "BC> hel", 2}, {'R', "lo\r\n1836 X", 3}},
                .expected = {"2024-03-09 18:35:01 1835 Q0ABC> hello"}},
        LogCase{.name = "ACrLfPairSplitOverChunksEndsOneLine",
                .steps = {{'R', "one\r", 1}, {'R', "\ntwo\r\n", 2}},
                .expected = {"2024-03-09 18:35:01 one", "2024-03-09 18:35:02 two"}},
        LogCase{.name = "LfCrLoneCrAndAnEmptyLine",
                .steps = {{'R', "a\n\rb\rc\r\n\r\nd\n", 4}},
                .expected = {"2024-03-09 18:35:04 a", "2024-03-09 18:35:04 b",
                             "2024-03-09 18:35:04 c", "2024-03-09 18:35:04 ",
                             "2024-03-09 18:35:04 d"}},
        LogCase{.name = "Windows1252BecomesUtf8AndMarkupStaysText",
                .steps = {{'R', "caf\xE9 \x80 <b>&amp;\r\n", 0}},
                .expected = {"2024-03-09 18:35:00 caf\xC3\xA9 \xE2\x82\xAC <b>&amp;"}},
        LogCase{.name = "ASentLineIsMarkedAfterThePromptThatWaited",
                .steps = {{'R', "\r\nlogin: ", 1}, {'S', "N0CALL", 2}, {'R', "\r\nWelcome\r\n", 3}},
                .expected = {"2024-03-09 18:35:01 ", "2024-03-09 18:35:01 login: ",
                             "2024-03-09 18:35:02 >> N0CALL", "2024-03-09 18:35:03 Welcome"}},
        LogCase{.name = "TheAnswerToAPasswordPromptIsNotLogged",
                .steps = {{'R', "Password: ", 1}, {'S', "typed-by-hand", 2}, {'S', "hello all", 3}},
                .expected = {"2024-03-09 18:35:01 Password: ",
                             "2024-03-09 18:35:02 >> (password not logged)",
                             "2024-03-09 18:35:03 >> hello all"}},
        LogCase{.name = "APromptSplitOverChunksAndEndedByALineBreak",
                .steps = {{'R', "\r\n  pAss", 1}, {'R', "word:\r\n", 2}, {'S', "x", 3}},
                .expected = {"2024-03-09 18:35:01 ", "2024-03-09 18:35:01   pAssword:",
                             "2024-03-09 18:35:03 >> (password not logged)"}},
        LogCase{.name = "AChunkThatBeginsWithThePromptMidLine",
                .steps = {{'R', "abc", 1}, {'R', " PASSWORD?", 2}, {'S', "x", 3}},
                .expected = {"2024-03-09 18:35:01 abc PASSWORD?",
                             "2024-03-09 18:35:03 >> (password not logged)"}},
        LogCase{.name = "TheStoredPasswordIsNeverLogged",
                .steps = {{'S', "secret", 1}, {'S', "secrets", 2}},
                .expected = {"2024-03-09 18:35:01 >> (password not logged)",
                             "2024-03-09 18:35:02 >> secrets"}},
        LogCase{.name = "ABlankPasswordMasksNothing",
                .steps = {{'S', "  ", 1}},
                .expected = {"2024-03-09 18:35:01 >>   "},
                .password = "  "},
        LogCase{.name = "FlushEndsTheWaitingLineOnce",
                .steps = {{'R', "bye", 5}, {'F', ""}, {'F', ""}, {'R', "\r\nnext\n\n", 6}},
                .expected = {"2024-03-09 18:35:05 bye", "2024-03-09 18:35:06 next",
                             "2024-03-09 18:35:06 "}},
        LogCase{.name = "AStepOfTheLinkComesAfterTheHalfLineBeforeIt",
                .steps = {{'R', "1835 Q0ABC> hal", 1},
                          {'L', "Link lost: Error 104 (x)", 2},
                          {'L', "Connected to h:23", 3},
                          {'R', "\r\nlogin: ", 4}},
                .expected = {"2024-03-09 18:35:01 1835 Q0ABC> hal",
                             "2024-03-09 18:35:02 *** Link lost: Error 104 (x)",
                             "2024-03-09 18:35:03 *** Connected to h:23"}},
        LogCase{.name = "AStepInTheMiddleOfAReceivedLineWaitsForItsEnd",
                .steps = {{'R', "1835 Q0ABC> hal", 1},
                          {'L', "Logged in as Q9ZZ", 1},
                          {'R', "f a line\r\n", 2}},
                .expected = {"2024-03-09 18:35:01 1835 Q0ABC> half a line",
                             "2024-03-09 18:35:01 *** Logged in as Q9ZZ"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatLogLines, AHugeLineIsWrittenInPiecesAndNothingWaitsWhole) {
    ChatLogLines log;
    // Two full pieces and 10 characters over, cut by the test 5 characters past the first piece.
    const std::string huge(2 * kLongestLogLine + 10, 'x');
    std::vector<LogLine> lines = log.Received(huge.substr(0, kLongestLogLine + 5), At(1));
    // The first piece is given out without waiting for a line end; the 5 characters past it stay
    // behind for the next call.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "18:35:01 " + std::string(kLongestLogLine, 'x'));
    // The 5 waiting characters and the kLongestLogLine + 5 received now make one full piece and a
    // rest of 10, which the line end closes.
    lines = log.Received(huge.substr(kLongestLogLine + 5) + "\r\nnext\r\n", At(2));
    ASSERT_EQ(lines.size(), 3u) << "the line end ends the last piece, and no empty line follows";
    // The 9 is the time and its blank, "18:35:02 " or the like, which come on top of the limit on
    // the text.
    EXPECT_EQ(lines[0].text.size(), 9 + kLongestLogLine);
    // This piece began within the second chunk, hence second 2.
    EXPECT_EQ(lines[1].text, "18:35:02 " + std::string(10, 'x'));
    EXPECT_EQ(lines[2].text, "18:35:02 next");
}

TEST(ChatLogLines, ALineTakesTheDateOnWhichItBegan) {
    ChatLogLines log;
    // No line end has come, so the text waits together with its date and time.
    EXPECT_TRUE(log.Received("late", {2023, 12, 31, 23, 59, 59}).empty());
    // One call gives lines of two dates, so the date has to be kept with each line and not taken
    // from the clock of the call.
    const auto lines = log.Received(" night\r\nnew year\r\n", {2024, 1, 1, 0, 0, 1});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].date, "2023-12-31");
    EXPECT_EQ(lines[0].text, "23:59:59 late night");
    EXPECT_EQ(lines[1].date, "2024-01-01");
    EXPECT_EQ(lines[1].text, "00:00:01 new year");
}

} // namespace
} // namespace velkor
