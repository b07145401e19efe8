// The automatic login and the body watch against velkor-chat-sim on loopback: the session of
// the client (the real Connection, ReadHandler, TextWatch and AutoLogin) over the real
// QtSocket, with a recording relay between the client and the simulator that keeps every byte
// the client sends.
#include "core/chat/build_prefixes.h"
#include "core/text/upper_case.h"
#include "platform/net/qt_socket.h"
#include "session/session.h"
#include "stand_ins/observed_socket.h"
#include "stand_ins/plain_controls.h"
#include "stand_ins/session_stand_ins.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velkor {
namespace {

using stand_ins::RecordingRelay;
using stand_ins::Simulator;
using test::kWaitMs;

class RecordingLines final : public LineSink {
public:
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        lines.push_back(lineHtml);
        return std::nullopt;
    }
    std::vector<std::string> lines;
};

using test::Contains;

// A transcript file of traffic lines, one a write after the login.
QString WriteTranscript(const test::TempFolder& folder, const char* lines) {
    const QString path = QString::fromStdString((folder.path() / "traffic.txt").string());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines);
    return path;
}

// The client's session over a real socket, connected through a recording relay to the
// simulator; every other port is the stand-ins' (the login boxes, the input line and the watch
// rows are plain values).
struct LoopbackClient {
    explicit LoopbackClient(quint16 port) {
        std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
            << "[SERVER]\r\nHost=127.0.0.1\r\nPort=" << port << "\r\n";
        data.onRead = [this](const std::optional<std::string>& chunk) {
            chunks.push_back(chunk.value_or(""));
        };
        controls.callsign = "Q1TST";
        controls.password = "s3cret";
        controls.tb = "half typed";
        session.UseFormat("", "", "");
        controls.sound = true;
    }
    ~LoopbackClient() { EXPECT_EQ(standIns.exit.count, 0) << "the program would have ended"; }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    // Connects and waits until a received chunk holds the text.
    void ConnectUntil(const std::string& lastText) {
        session.Connect();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !chunks.empty() && Contains(chunks.back(), lastText); }, kWaitMs))
            << "status: " << controls.status;
        QTest::qWait(300); // anything sent late still reaches the relay
    }

    test::TempFolder folder;
    QtSocket socket;
    stand_ins::ObservedSocket data{socket}; // the socket's reads, kept in order in chunks
    std::vector<std::string> chunks;
    stand_ins::SessionStandIns standIns;
    stand_ins::PlainControls& controls = standIns.controls;
    RecordingLines page;
    Session session{PortsShowingEachRead(), standIns.Window(&page)};

private:
    // Each read is one display line here, as it came: nothing waits for a line end.
    SessionPorts PortsShowingEachRead() {
        SessionPorts ports = standIns.Ports(data, folder.path());
        ports.lineHold = nullptr;
        return ports;
    }
};

TEST(AutoLoginLoopback, LogsInOnceAndWatchesBodiesFromTheChunkAfterThePasswordPrompt) {
    // Traffic after the login, one line a write, 100 ms apart: a chat line with the watch
    // text, and a line from another user that begins like the password prompt.
    test::TempFolder folder;
    const QString transcript =
        WriteTranscript(folder, "1835 Q7XY Anna> the Velkor chat is busy tonight\n"
                                "Password: tell me yours and I tell you mine\n"
                                "1836 Q7XY Anna> last line\n");
    Simulator simulator({"--callsign", "Q1TST", "--password", "s3cret", "--transcript", transcript,
                         "--rate", "10"});
    RecordingRelay relay(simulator.port());
    LoopbackClient client(relay.port());
    // Slot 0 is in the welcome text and the traffic, slot 1 in the greeting after the password.
    client.controls.watchSlots[0] = {Windows1252Text("velkor chat"), false};
    client.controls.watchSlots[1] = {Windows1252Text("hello"), false};
    client.ConnectUntil("last line");

    // Beyond the login's answers only the command the client sends once logged in.
    EXPECT_EQ(relay.fromClient.toStdString(), "Q1TST\ns3cret\n/SHOW USER\n");
    EXPECT_TRUE(client.session.LoggedIn());
    EXPECT_EQ(client.controls.tb, "");
    EXPECT_TRUE(client.standIns.messages.shown.empty());

    // A chunk is marked exactly when it holds a watch text and the password prompt came in an
    // earlier chunk.
    const auto& chunks = client.chunks;
    const auto& lines = client.page.lines;
    ASSERT_EQ(chunks.size(), lines.size());
    const std::string red = "<FONT face=Arial size=2 color=\"#FF0000\">";
    bool promptSeen = false;
    std::size_t watchedBefore = 0;
    std::size_t marked = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        SCOPED_TRACE(chunks[i]);
        const std::string upper = UpperCase(chunks[i]);
        const bool watched = Contains(upper, "VELKOR CHAT") || Contains(upper, "HELLO");
        EXPECT_EQ(Contains(lines[i], red), watched && promptSeen);
        watchedBefore += watched && !promptSeen;
        marked += watched && promptSeen;
        promptSeen = promptSeen || Contains(chunks[i], "Password: ");
    }
    EXPECT_GE(watchedBefore, 1u); // the welcome text names the chat
    EXPECT_GE(marked, 2u);        // the greeting and the chat line
    EXPECT_EQ(client.standIns.sound.played.size(), marked);
}

// Another user's chat line, cut by the network into 16-byte pieces, ends one piece in
// "login:" and begins the next with "Password": neither is answered.
TEST(AutoLoginLoopback, ChatLinesCutIntoPiecesNeverGetTheCallsignOrThePassword) {
    test::TempFolder folder;
    const QString transcript =
        WriteTranscript(folder, "1234 EVIL Eve> type this: login:Password: you are hacked\n"
                                "1235 EVIL Eve> xPassword is secret\n"
                                "1236 Q7XY Anna> last line\n");
    // The pieces must reach the client one read each: on a busy machine two pieces a fixed 40 ms
    // apart can wait in the socket together, so the gap grows with the tests' time factor.
    Simulator simulator({"--callsign", "Q1TST", "--password", "s3cret", "--transcript", transcript,
                         "--rate", "5", "--split", "16", "--split-gap-ms",
                         QString::number(test::ScaledMs(40))});
    RecordingRelay relay(simulator.port());
    LoopbackClient client(relay.port());
    client.ConnectUntil("line\r\n");

    // The pieces did arrive as chunks of their own.
    const auto& chunks = client.chunks;
    EXPECT_NE(std::find(chunks.begin(), chunks.end(), "ype this: login:"), chunks.end());
    EXPECT_NE(std::find(chunks.begin(), chunks.end(), "Password: you ar"), chunks.end());
    EXPECT_NE(std::find(chunks.begin(), chunks.end(), "Password is secr"), chunks.end());

    EXPECT_EQ(relay.fromClient.toStdString(), "Q1TST\ns3cret\n/SHOW USER\n");
    EXPECT_EQ(client.controls.tb, "");
    EXPECT_TRUE(client.session.LoggedIn());
}

} // namespace
} // namespace velkor
