// The connection's state in one sentence, as the status line's texts move it.
#include "connection/connection_summary.h"
#include "connection/status_texts.h"
#include "support/case_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

namespace st = status_text;

struct SummaryCase {
    const char* name;
    std::vector<std::string> shown; // the status texts, in order
    std::string host;
    std::string callsign;
    std::string said;
};

const std::string kRefused = "Error 10061 (Connection refused)";
const std::string kAborted = "Error 10053 (Connection aborted)";
const SummaryCase kSummaries[] = {
    {"at start", {}, "", "", "Disconnected"},
    {"connecting",
     {st::kConnecting},
     "chat.example.org",
     "Q0ABC",
     "Connecting to chat.example.org as Q0ABC"},
    {"connected",
     {st::kConnecting, st::kConnected},
     "chat.example.org",
     "Q0ABC",
     "Connected to chat.example.org as Q0ABC"},
    // The status line is empty again after a send; the state is not.
    {"a send's progress changes nothing",
     {st::kConnecting, st::kConnected, st::kSending, st::kSent},
     "h",
     "Q0ABC",
     "Connected to h as Q0ABC"},
    {"a refused connect", {st::kConnecting, kRefused}, "h", "Q0ABC", "Disconnected: " + kRefused},
    {"an error while connected keeps it connected",
     {st::kConnecting, st::kConnected, kAborted},
     "h",
     "Q0ABC",
     "Connected to h as Q0ABC; " + kAborted},
    {"a later send's progress keeps the error told",
     {st::kConnecting, st::kConnected, kAborted, st::kSending},
     "h",
     "Q0ABC",
     "Connected to h as Q0ABC; " + kAborted},
    {"closed by the server",
     {st::kConnecting, st::kConnected, st::kRemoteClosed},
     "h",
     "Q0ABC",
     std::string("Disconnected: ") + st::kRemoteClosed},
    {"disconnect click",
     {st::kConnecting, st::kConnected, st::kDisconnected},
     "h",
     "Q0ABC",
     "Disconnected"},
    {"a send while disconnected",
     {"Error 10057 (Not connected)"},
     "",
     "",
     "Disconnected: Error 10057 (Not connected)"},
    {"a new connect forgets the old reason",
     {st::kConnecting, kRefused, st::kConnecting},
     "h",
     "Q0ABC",
     "Connecting to h as Q0ABC"},
    {"no host set", {st::kConnecting}, "", "Q0ABC", "Connecting as Q0ABC"},
    // A connect click while connected is refused by the socket; the link stays up, and the
    // sentence says so, never "Disconnected".
    {"a connect refused while connected",
     {st::kConnecting, st::kConnected, st::kConnecting, "Error 106 (Already connected)"},
     "h",
     "Q0ABC",
     "Connected to h as Q0ABC; Error 106 (Already connected)"},
    {"the server's question while logging in",
     {st::kConnecting, st::kConnected, st::kServerAsksPasswordAgain},
     "h",
     "Q0ABC",
     std::string("Connected to h as Q0ABC; ") + st::kServerAsksPasswordAgain},
};

class ConnectionSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ConnectionSummaryTest, FollowsTheStatusTexts) {
    const SummaryCase& c = GetParam();
    ConnectionSummary summary;
    for (const std::string& status : c.shown) {
        summary = Summarise(summary, status, c.host, c.callsign);
    }
    EXPECT_EQ(SummaryText(summary), c.said);
}

INSTANTIATE_TEST_SUITE_P(ConnectionSummary, ConnectionSummaryTest, ::testing::ValuesIn(kSummaries),
                         test::CaseNames(&SummaryCase::name));

} // namespace
} // namespace velkor
