// The chat log through the real window: what was received and sent, read back from the day's
// file; never the password; off with BEHAVIOUR ChatLog=OFF.
#include "platform/desktop/chat_log_file.h"
#include "stand_ins/manual_ticker.h"
#include "window_fixture.h"

#include <QLineEdit>

namespace velkor::test {
namespace {

class StoppedClock final : public Clock {
public:
    LocalTime Now() const override { return now; }
    LocalTime now{2024, 3, 9, 18, 35, 7};
};

class WindowChatLogTest : public WindowTest {
protected:
    void StartWithLog() {
        Start(std::chrono::milliseconds(1), [this](WindowPlatform& platform) {
            platform.ports.chatLog.emplace(ChatLog{log, clock});
            platform.ports.clock = &clock;
        });
    }

    void Receive(const std::string& bytes) {
        socket.pendingData = bytes;
        socket.events()->OnDataArrival();
    }

    std::string LogFile(const char* name) const {
        std::ifstream in(folder.path() / "logs" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    StoppedClock clock;
    ChatLogFile log{folder.path(), messages};
};

TEST_F(WindowChatLogTest, KeepsWhatWasReceivedAndSentButNeverThePassword) {
    WriteSettings("[LOGIN]\r\nCallsign=N0CALL\r\n");
    credentials.stored = "hunter2";
    StartWithLog();
    ShowActive();
    auto* tb = Control<QLineEdit>("tb");

    socket.events()->OnConnect();
    Receive("Welcome\r\nlogin: ");
    Receive("Password: ");
    ASSERT_EQ(socket.sent.size(), 2u); // callsign and password, by the automatic login
    clock.now.second = 9;
    Receive("\r\n1835 Q0ABC> caf\xE9 <b>to</b>");
    Receive(" all\r\n");
    QTest::keyClicks(tb, "hello");
    QTest::keyClick(tb, Qt::Key_Return);
    clock.now = {2024, 3, 10, 0, 0, 1};
    Receive("next day\r\n");

    // The connection's start is marked (no connect was asked for here, so no target), and the
    // login once the traffic has begun, after the line in which it began.
    EXPECT_EQ(LogFile("2024-03-09.log"), "18:35:07 *** Connected\n"
                                         "18:35:07 Welcome\n"
                                         "18:35:07 login: \n"
                                         "18:35:07 >> N0CALL\n"
                                         "18:35:07 Password: \n"
                                         "18:35:07 >> (password not logged)\n"
                                         "18:35:09 1835 Q0ABC> caf\xC3\xA9 <b>to</b> all\n"
                                         "18:35:09 *** Logged in as N0CALL\n"
                                         "18:35:09 >> hello\n");
    EXPECT_EQ(LogFile("2024-03-10.log"), "00:00:01 next day\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowChatLogTest, IsOffWithTheSettingOff) {
    WriteSettings("[BEHAVIOUR]\r\nChatLog=off\r\n");
    StartWithLog();
    socket.events()->OnConnect();
    Receive("Welcome\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "logs"));
    EXPECT_EQ(SettingsFile(), "[BEHAVIOUR]\r\nChatLog=off\r\n"); // never written
}

// The clock stamps the chat's line of a lost link whether or not there is a log; the log, when
// there is one, has the line too.
TEST_F(WindowChatLogTest, TheLostLinkLineHasTheClocksTimeWithOrWithoutTheLog) {
    for (const bool withLog : {false, true}) { // the log's folder stays: without it first
        SCOPED_TRACE(withLog ? "with the log" : "without a log");
        WriteSettings("[LOGIN]\r\nCallsign=N0CALL\r\n");
        credentials.stored = "hunter2";
        if (withLog) {
            StartWithLog();
        } else {
            Start(std::chrono::milliseconds(1),
                  [this](WindowPlatform& platform) { platform.ports.clock = &clock; });
        }
        socket.events()->OnConnect();
        Receive("login: ");
        Receive("Password: ");
        Receive("\r\n1835 Q0ABC> hello\r\n");
        clock.now.minute = 36;
        socket.events()->OnClose();

        const std::string body = page.Body();
        const auto lost = body.find("*** Link lost: ");
        ASSERT_NE(lost, std::string::npos) << body;
        EXPECT_NE(body.rfind("18:36:07", lost), std::string::npos) << body;
        EXPECT_EQ(std::filesystem::exists(folder.path() / "logs"), withLog);
        if (withLog) {
            EXPECT_NE(LogFile("2024-03-09.log").find("18:36:07 *** Link lost: "), std::string::npos)
                << LogFile("2024-03-09.log");
        }
        window.reset();
        clock.now.minute = 35;
    }
}

// A link lost in the middle of a received line: the page shows the half line as it came, and
// the lost link on a line of its own, as the log does; what follows starts a line of its own.
TEST_F(WindowChatLogTest, TheLostLinkLineStandsOnALineOfItsOwn) {
    stand_ins::ManualTicker quietTime;
    WriteSettings("[LOGIN]\r\nCallsign=N0CALL\r\n");
    credentials.stored = "hunter2";
    Start(std::chrono::milliseconds(1), [&](WindowPlatform& platform) {
        platform.ports.chatLog.emplace(ChatLog{log, clock});
        platform.ports.clock = &clock;
        platform.ports.lineHold = &quietTime;
    });
    socket.events()->OnConnect();
    Receive("login: ");
    Receive("Password: ");
    Receive("\r\n1835 Q0ABC> hello\r\n1836 G4XQJ Nigel> hi Nig");
    EXPECT_EQ(page.Body().find("hi Nig"), std::string::npos) << "waits for its line end";
    socket.events()->OnClose();

    const std::string body = page.Body();
    const auto lost = body.find("*** Link lost: ");
    ASSERT_NE(lost, std::string::npos) << body;
    const auto half = body.find("&gt; hi Nig</font><br>");
    ASSERT_NE(half, std::string::npos) << body;
    EXPECT_LT(half, lost);
    EXPECT_EQ(body.substr(body.size() - 4), "<br>") << body;
    const std::string logText = LogFile("2024-03-09.log");
    EXPECT_NE(logText.find("18:35:07 1836 G4XQJ Nigel> hi Nig\n"), std::string::npos) << logText;
}

} // namespace
} // namespace velkor::test
