// The chat-server dialog's values: what it shows, what it refuses (with the connect click's
// error texts), and what it writes.
#include "connection/chat_server_form.h"
#include "stand_ins/connection_fakes.h"
#include "support/case_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velkor {
namespace {

using ::testing::ElementsAre;

// Checks how the chat-server dialog fills its boxes from the settings, judges the entered host and
// port, and stores them. RangeCheck is handed to the check as the port's range test, so the
// refusals can be tried without a socket. The settings store is a map that also logs its calls,
// which lets the last test check the order of the writes as well as the stored values.
std::optional<Failure> RangeCheck(std::int32_t port) {
    if (port < 0 || port > 65535) {
        return Failure{107, Windows1252Text("Invalid port")};
    }
    return std::nullopt;
}

TEST(ChatServerForm, ShowsWhatIsStoredAndTheTelnetPortWhenNoneIs) {
    stand_ins::CallLog log;
    stand_ins::MapSettingsStore settings{log};
    EXPECT_EQ(ReadChatServer(settings).host.Bytes(), "");
    EXPECT_EQ(ReadChatServer(settings).port, "23");
    settings.values[{"SERVER", "Host"}] = "chat.example.org";
    settings.values[{"SERVER", "Port"}] = "7300";
    EXPECT_EQ(ReadChatServer(settings).host.Bytes(), "chat.example.org");
    EXPECT_EQ(ReadChatServer(settings).port, "7300");
}

struct ServerCase {
    const char* host;
    const char* port;
    std::optional<std::string> refusal;
};

// 65535 is the highest port that passes. 99999999999 does not fit a 32-bit port, so it is refused
// with error 6 rather than RangeCheck's 107, while -1 is readable as a number and does get 107.
const ServerCase kServers[] = {
    {.host = "chat.example.org", .port = "23", .refusal = std::nullopt},
    {.host = " 10.0.0.1 ", .port = "23.5", .refusal = std::nullopt}, // 24 by the rule
    {.host = "h", .port = "65535", .refusal = std::nullopt},
    {.host = "", .port = "23", .refusal = kHostMissingText},
    {.host = "   ", .port = "23", .refusal = kHostMissingText},
    {.host = "h", .port = "99999999999", .refusal = "Error 6 (Overflow)"},
    {.host = "h", .port = "65536", .refusal = "Error 107 (Invalid port)"},
    {.host = "h", .port = "-1", .refusal = "Error 107 (Invalid port)"},
};

class ChatServerChecks : public ::testing::TestWithParam<ServerCase> {};

TEST_P(ChatServerChecks, RefuseWhatAConnectWouldRefuseWithTheSameTexts) {
    const ServerCase& c = GetParam();
    const auto refusal = CheckChatServer({Windows1252Text(c.host), c.port}, RangeCheck);
    // Comparing optionals keeps "no refusal" apart from a refusal whose text is empty.
    EXPECT_EQ(refusal ? std::optional(refusal->Bytes()) : std::nullopt, c.refusal)
        << c.host << " / " << c.port;
}

INSTANTIATE_TEST_SUITE_P(ChatServerForm, ChatServerChecks, ::testing::ValuesIn(kServers),
                         test::CaseNames([](const ServerCase& c) {
                             return std::string("host ") + c.host + " port " + c.port;
                         }));

TEST(ChatServerForm, WritesHostAndPortAsTheRuleReadsThem) {
    stand_ins::CallLog log;
    stand_ins::MapSettingsStore settings{log};
    EXPECT_TRUE(WriteChatServer(settings, {Windows1252Text("  chat.example.org "), "23.5"}));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((settings.values[{"SERVER", "Host"}]), "chat.example.org");
    EXPECT_EQ((settings.values[{"SERVER", "Port"}]), "24");
    // Each write is followed by a read of the same key, host before port. The direct look-ups in
    // the map above add nothing to the log.
    EXPECT_THAT(log, ElementsAre("write:SERVER/Host", "read:SERVER/Host", "write:SERVER/Port",
                                 "read:SERVER/Port"));
}

} // namespace
} // namespace velkor
