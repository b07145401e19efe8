// The handling of one DataArrival: its order, and the unexpected-error path.
#include "core/chat/build_prefixes.h"
#include "core/chat/read_handler.h"
#include "stand_ins/recording_ports.h"
#include "support/case_names.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace velkor {
namespace {

// Every step writes into one shared log, so the test sees the order across the collaborators.
using Log = std::vector<std::string>;

// Reports no hit from either search, so that a read runs through to the sink and the login.
class LoggingWatch final : public Watch {
public:
    explicit LoggingWatch(Log& log) : log_(log) {}
    void BeginRead() override { log_.push_back("BeginRead"); }
    PromptHit FindPromptHit(const std::string&) override {
        log_.push_back("FindPromptHit");
        return PromptHit::None;
    }
    std::optional<BodyHit> FindBodyHit(const std::string&) override {
        log_.push_back("FindBodyHit");
        return std::nullopt;
    }

private:
    Log& log_;
};

class ScriptedData final : public ReceivedData {
public:
    explicit ScriptedData(Log& log) : log_(log) {}
    std::optional<std::string> GetData() override {
        // Logged before the throw, so a read that fails still leaves its step in the log.
        log_.push_back("GetData");
        if (throws) {
            throw std::runtime_error("socket gone");
        }
        return chunk;
    }
    // Empty stands for a read that failed without an exception; throws selects the other way to
    // fail.
    std::optional<std::string> chunk;
    bool throws = false;

private:
    Log& log_;
};

// Can fail in two ways, by returning a Failure or by throwing. The call is logged first in both,
// so a failing append is still the last entry of the log.
class ScriptedSink final : public LineSink {
public:
    explicit ScriptedSink(Log& log) : log_(log) {}
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        log_.push_back("AppendLine " + lineHtml);
        if (throws) {
            throw std::runtime_error("view exploded");
        }
        return failure;
    }
    std::optional<Failure> failure;
    bool throws = false;

private:
    Log& log_;
};

class LoggingLogin final : public PromptAnswerer {
public:
    explicit LoggingLogin(Log& log) : log_(log) {}
    void AnswerPrompts(const std::string& rawChunk) override {
        log_.push_back("AnswerPrompts " + rawChunk);
    }

private:
    Log& log_;
};

// The member order matters: log comes first because the four collaborators bind a reference to it,
// and handler comes last because it is built from all the others.
class ReadHandlerTest : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the prefixes are filled in after
    // the handler was given state, but before a test body starts.
    ReadHandlerTest() { BuildPrefixes("", "", "", state); }

    Log log;
    LoggingWatch watch{log};
    ScriptedData data{log};
    ScriptedSink sink{log};
    LoggingLogin login{log};
    LinePrefixes state;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingProgramExit exit;
    ReadHandler handler{data, watch, sink, login, state, messages, exit};
};

// The sink gets the line as HTML, with the angle brackets escaped and the line end turned into
// <br>, while the login gets the chunk exactly as received, CR LF included.
TEST_F(ReadHandlerTest, RunsTheStepsInOrderWithTheRawChunkLast) {
    data.chunk = "1835 Q0ABC> <login:\r\n";
    handler.OnDataArrival();
    const std::string line = "<FONT face=Arial size=2 color=\"#0000FF\">1835 </font> "
                             "<FONT face=Arial size=2 color=\"#008000\">Q0ABC</font>"
                             "<FONT face=Arial size=2 color=\"#000000\">&gt; &lt;login:<br></font>";
    // Comparing the whole log catches a missing, repeated or additional step as well as a wrong
    // order.
    EXPECT_EQ(log, (Log{"BeginRead", "GetData", "FindPromptHit", "FindBodyHit",
                        "AppendLine " + line, "AnswerPrompts 1835 Q0ABC> <login:\r\n"}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(exit.count, 0);
}

TEST_F(ReadHandlerTest, TheDisplayLineLinksItsWebAddresses) {
    data.chunk = "1835 Q0ABC> see https://example.org/log\r\n";
    handler.OnDataArrival();
    const std::string line =
        "<FONT face=Arial size=2 color=\"#0000FF\">1835 </font> "
        "<FONT face=Arial size=2 color=\"#008000\">Q0ABC</font>"
        "<FONT face=Arial size=2 color=\"#000000\">&gt; see "
        "<a href=\"https://example.org/log\">https://example.org/log</a><br></font>";
    // Entry 4 follows BeginRead, GetData and the two searches. With at(), a shorter log throws and
    // fails the test instead of being read past its end.
    EXPECT_EQ(log.at(4), "AppendLine " + line);
}

// A missing value and an exception from GetData must look the same from outside: the prompt search
// is skipped, the body search still runs, an empty line is appended, the login gets an empty
// chunk, and no message is shown.
TEST_F(ReadHandlerTest, FailedReadGivesAnEmptyChunkAndGoesOn) {
    for (bool throws : {false, true}) {
        // Both passes share one fixture, so the first pass's steps have to go before the second is
        // compared.
        log.clear();
        data.chunk = std::nullopt;
        data.throws = throws;
        handler.OnDataArrival();
        EXPECT_EQ(log, (Log{"BeginRead", "GetData", "FindBodyHit",
                            "AppendLine <FONT face=Arial size=2 color=\"#000000\"></font>",
                            "AnswerPrompts "}))
            << "throws=" << throws;
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(exit.count, 0);
}

struct FailureCase {
    const char* name;
    std::optional<Failure> failure;
    bool throws;
    std::string text;
};
// The number has a sign position: 91 gives "Error  91" with two spaces, a negative number puts its
// minus there and keeps one. An exception carries no number of its own and is shown as 1 with its
// what() text.
const FailureCase kFailureAfterTheReadShowsTheUnexpectedErrorAndEnds[] = {
    {.name = "view failure, positive number: two spaces",
     .failure = Failure{91, Windows1252Text("No document")},
     .throws = false,
     .text = "Error  91 / No document"},
    {.name = "view failure, zero counts as not negative",
     .failure = Failure{0, Windows1252Text("Odd")},
     .throws = false,
     .text = "Error  0 / Odd"},
    {.name = "view failure, negative number: one space",
     .failure = Failure{-2147024809, Windows1252Text("Bad argument")},
     .throws = false,
     .text = "Error -2147024809 / Bad argument"},
    {.name = "exception",
     .failure = std::nullopt,
     .throws = true,
     .text = "Error  1 / view exploded"},
};

// Takes WithParamInterface and not TestWithParam, because ReadHandlerTest already brings the
// ::testing::Test base and a second one would make it ambiguous.
class FailureAfterTheReadShowsTheUnexpectedErrorAndEnds
    : public ReadHandlerTest,
      public ::testing::WithParamInterface<FailureCase> {};

// A failing sink must lead to one critical message and one exit. The last check uses rfind from
// position 0, which matches only at the start of the entry, so it proves that the append was the
// final step.
TEST_P(FailureAfterTheReadShowsTheUnexpectedErrorAndEnds, Row) {
    const FailureCase& c = GetParam();
    log.clear();
    messages.shown.clear();
    exit.count = 0;
    data.chunk = "login:";
    sink.failure = c.failure;
    sink.throws = c.throws;
    handler.OnDataArrival();
    // An assertion that stops the test, since the next lines index the first message.
    ASSERT_EQ(messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(messages.shown[0].text, c.text) << c.name;
    EXPECT_EQ(messages.shown[0].title, "Unexpected error") << c.name;
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical) << c.name;
    EXPECT_EQ(exit.count, 1) << c.name;
    // The login never sees a chunk whose line did not reach the page.
    EXPECT_NE(log.back().rfind("AppendLine", 0), std::string::npos) << c.name;
}

INSTANTIATE_TEST_SUITE_P(ReadHandlerTest, FailureAfterTheReadShowsTheUnexpectedErrorAndEnds,
                         ::testing::ValuesIn(kFailureAfterTheReadShowsTheUnexpectedErrorAndEnds),
                         test::CaseNames(&FailureCase::name));

} // namespace
} // namespace velkor
