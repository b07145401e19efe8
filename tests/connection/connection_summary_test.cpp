// The connection's state in one sentence, as the status line's texts move it.
#include "connection/connection_summary.h"
#include "connection/status_texts.h"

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

TEST(ConnectionSummary, FollowsTheStatusTexts) {
    const std::string refused = "Error 10061 (Connection refused)";
    const std::string aborted = "Error 10053 (Connection aborted)";
    const SummaryCase cases[] = {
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
        {"a refused connect", {st::kConnecting, refused}, "h", "Q0ABC", "Disconnected: " + refused},
        {"an error while connected keeps it connected",
         {st::kConnecting, st::kConnected, aborted},
         "h",
         "Q0ABC",
         "Connected to h as Q0ABC; " + aborted},
        {"a later send's progress keeps the error told",
         {st::kConnecting, st::kConnected, aborted, st::kSending},
         "h",
         "Q0ABC",
         "Connected to h as Q0ABC; " + aborted},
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
         {st::kConnecting, refused, st::kConnecting},
         "h",
         "Q0ABC",
         "Connecting to h as Q0ABC"},
        {"no host set", {st::kConnecting}, "", "Q0ABC", "Connecting as Q0ABC"},
    };
    for (const SummaryCase& c : cases) {
        ConnectionSummary summary;
        for (const std::string& status : c.shown) {
            summary = Summarise(summary, status, c.host, c.callsign);
        }
        EXPECT_EQ(SummaryText(summary), c.said) << c.name;
    }
}

} // namespace
} // namespace velkor
