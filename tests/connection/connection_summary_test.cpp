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

// Feeds sequences of status-line texts to the summary and compares the sentence that comes out at
// the end. Each text is folded into the summary left by the one before, so the same text can lead
// to different sentences depending on what came earlier. The cases cover plain progress, errors
// before and after the link is up, and the ways a connection ends.
struct SummaryCase {
    const char* name;
    std::vector<std::string> shown; // the status texts, in order
    // Host and callsign stay the same for the whole sequence and are handed over again with each
    // status text; either may be empty.
    std::string host;
    std::string callsign;
    std::string said;
};

// These two strings must stand above the table, because the table copies them while the file's
// constants are being initialised in order.
const std::string kRefused = "Error 10061 (Connection refused)";
const std::string kAborted = "Error 10053 (Connection aborted)";
// An error is judged by the state it meets. After kConnecting alone, kRefused gives "Disconnected:
// Error 10061 (Connection refused)"; after kConnected, kAborted gives "Connected to h as Q0ABC;
// Error 10053 (Connection aborted)". In "a connect refused while connected" the last two texts are
// again kConnecting and an error, so the earlier kConnected has to be remembered across the second
// kConnecting for the sentence to stay "Connected".
const SummaryCase kSummaries[] = {
    {.name = "at start", .shown = {}, .host = "", .callsign = "", .said = "Disconnected"},
    {.name = "connecting",
     .shown = {st::kConnecting},
     .host = "chat.example.org",
     .callsign = "Q0ABC",
     .said = "Connecting to chat.example.org as Q0ABC"},
    {.name = "connected",
     .shown = {st::kConnecting, st::kConnected},
     .host = "chat.example.org",
     .callsign = "Q0ABC",
     .said = "Connected to chat.example.org as Q0ABC"},
    // The status line is empty again after a send; the state is not.
    {.name = "a send's progress changes nothing",
     .shown = {st::kConnecting, st::kConnected, st::kSending, st::kSent},
     .host = "h",
     .callsign = "Q0ABC",
     .said = "Connected to h as Q0ABC"},
    {.name = "a refused connect",
     .shown = {st::kConnecting, kRefused},
     .host = "h",
     .callsign = "Q0ABC",
     .said = "Disconnected: " + kRefused},
    {.name = "an error while connected keeps it connected",
     .shown = {st::kConnecting, st::kConnected, kAborted},
     .host = "h",
     .callsign = "Q0ABC",
     .said = "Connected to h as Q0ABC; " + kAborted},
    {.name = "a later send's progress keeps the error told",
     .shown = {st::kConnecting, st::kConnected, kAborted, st::kSending},
     .host = "h",
     .callsign = "Q0ABC",
     .said = "Connected to h as Q0ABC; " + kAborted},
    {.name = "closed by the server",
     .shown = {st::kConnecting, st::kConnected, st::kRemoteClosed},
     .host = "h",
     .callsign = "Q0ABC",
     .said = std::string("Disconnected: ") + st::kRemoteClosed},
    {.name = "disconnect click",
     .shown = {st::kConnecting, st::kConnected, st::kDisconnected},
     .host = "h",
     .callsign = "Q0ABC",
     .said = "Disconnected"},
    {.name = "a send while disconnected",
     .shown = {"Error 10057 (Not connected)"},
     .host = "",
     .callsign = "",
     .said = "Disconnected: Error 10057 (Not connected)"},
    {.name = "a new connect forgets the old reason",
     .shown = {st::kConnecting, kRefused, st::kConnecting},
     .host = "h",
     .callsign = "Q0ABC",
     .said = "Connecting to h as Q0ABC"},
    {.name = "no host set",
     .shown = {st::kConnecting},
     .host = "",
     .callsign = "Q0ABC",
     .said = "Connecting as Q0ABC"},
    // A connect click while connected is refused by the socket; the link stays up, and the
    // sentence says so, never "Disconnected".
    {.name = "a connect refused while connected",
     .shown = {st::kConnecting, st::kConnected, st::kConnecting, "Error 106 (Already connected)"},
     .host = "h",
     .callsign = "Q0ABC",
     .said = "Connected to h as Q0ABC; Error 106 (Already connected)"},
    {.name = "the server's question while logging in",
     .shown = {st::kConnecting, st::kConnected, st::kServerAsksPasswordAgain},
     .host = "h",
     .callsign = "Q0ABC",
     .said = std::string("Connected to h as Q0ABC; ") + st::kServerAsksPasswordAgain},
};

class ConnectionSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ConnectionSummaryTest, FollowsTheStatusTexts) {
    const SummaryCase& c = GetParam();
    // The default summary is the starting state: the case with no texts skips the loop and expects
    // "Disconnected".
    ConnectionSummary summary;
    for (const std::string& status : c.shown) {
        // The result replaces the input, so the order of the texts matters. Only the final
        // sentence is compared, not the ones in between.
        summary = Summarise(summary, status, c.host, c.callsign);
    }
    EXPECT_EQ(SummaryText(summary), c.said);
}

INSTANTIATE_TEST_SUITE_P(ConnectionSummary, ConnectionSummaryTest, ::testing::ValuesIn(kSummaries),
                         test::CaseNames(&SummaryCase::name));

} // namespace
} // namespace velkor
