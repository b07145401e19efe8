// The automatic login and the body watch against velkor-chat-sim on loopback: the real
// Connection, QtSocket, ChunkHandler, TextWatch and AutoLogin, with a recording relay between
// the client and the simulator that keeps every byte the client sends.
#include "connection/connection.h"
#include "core/auto_login.h"
#include "core/build_prefixes.h"
#include "core/chunk_handler.h"
#include "core/text_watch.h"
#include "core/upper_case.h"
#include "platform/qt_socket.h"
#include "support/connection_fakes.h"
#include "support/fake_watch_controls.h"
#include "support/fakes.h"
#include "support/loopback_peers.h"
#include "support/temp_folder.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velkor {
namespace {

using test::kWaitMs;
using test::RecordingRelay;
using test::Simulator;

// The socket's reads as the chunk handler takes them, kept in order.
class RecordingData final : public ReceivedData {
public:
    explicit RecordingData(ReceivedData& data) : data_(data) {}
    std::optional<std::string> GetData() override {
        auto chunk = data_.GetData();
        chunks.push_back(chunk.value_or(""));
        return chunk;
    }
    std::vector<std::string> chunks;

private:
    ReceivedData& data_;
};

class RecordingLines final : public LineSink {
public:
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        lines.push_back(lineHtml);
        return std::nullopt;
    }
    std::vector<std::string> lines;
};

class NoExit final : public ProgramExit {
public:
    void EndNow() override { ADD_FAILURE() << "the program would have ended"; }
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(AutoLoginLoopback, LogsInOnceAndWatchesBodiesFromTheChunkAfterThePasswordPrompt) {
    // Traffic after the login, one line a write, 100 ms apart: a chat line with the watch
    // text, and a line from another user that begins like the password prompt.
    test::TempFolder folder;
    const QString transcript = QString::fromStdString((folder.path() / "traffic.txt").string());
    {
        QFile file(transcript);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1835 Q7XY Anna> the Velkor chat is busy tonight\n"
                   "Password: tell me yours and I tell you mine\n"
                   "1836 Q7XY Anna> last line\n");
    }
    Simulator simulator({"--callsign", "Q1TST", "--password", "s3cret", "--transcript", transcript,
                         "--rate", "10"});
    RecordingRelay relay(simulator.port());

    test::CallLog log;
    test::RecordingConnectionView view(log);
    view.callsign = "Q1TST";
    view.password = "s3cret";
    view.input = "half typed";
    test::RecordingChatClearer chat(log);
    test::MapSettingsStore settings(log);
    settings.values[{"SERVER", "Host"}] = "127.0.0.1";
    settings.values[{"SERVER", "Port"}] = std::to_string(relay.port());
    test::LoggedMessageBox messages(log);
    test::RecordingSleeper sleeper(log);
    ProgramState state;
    BuildPrefixes("", "", "", state);

    test::FakeWatchControls controls;
    controls.watchSlots[0] = {"velkor chat", false}; // in the welcome text and in the traffic
    controls.watchSlots[1] = {"hello", false};       // in the greeting after the password
    controls.sound = true;
    test::CountingSoundPlayer player;
    TextWatch watch(controls, state, player, folder.path());

    QtSocket socket;
    Connection connection(socket, view, chat, settings, state, messages, sleeper);
    AutoLogin login(connection, state);
    RecordingData data(socket);
    RecordingLines page;
    NoExit exit;
    ChunkHandler handler(data, watch, page, login, state, messages, exit);
    connection.SetChunkHandler(&handler);
    connection.SetPromptAnswerer(&login);

    connection.ConnectClick();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !data.chunks.empty() && Contains(data.chunks.back(), "last line"); }, kWaitMs))
        << "status: " << view.status;
    QTest::qWait(300); // anything sent late still reaches the relay

    EXPECT_EQ(relay.fromClient.toStdString(), "Q1TST\ns3cret\n");
    EXPECT_TRUE(state.LoggedIn);
    EXPECT_EQ(view.input, "");
    EXPECT_TRUE(messages.shown.empty());

    // A chunk is marked exactly when it holds a watch text and the password prompt came in an
    // earlier chunk.
    ASSERT_EQ(data.chunks.size(), page.lines.size());
    const std::string red = "<FONT face=Arial size=2 color=\"#FF0000\">";
    bool promptSeen = false;
    std::size_t watchedBefore = 0;
    std::size_t marked = 0;
    for (std::size_t i = 0; i < data.chunks.size(); ++i) {
        SCOPED_TRACE(data.chunks[i]);
        const std::string upper = UpperCase(data.chunks[i]);
        const bool watched = Contains(upper, "VELKOR CHAT") || Contains(upper, "HELLO");
        EXPECT_EQ(Contains(page.lines[i], red), watched && promptSeen);
        watchedBefore += watched && !promptSeen;
        marked += watched && promptSeen;
        promptSeen = promptSeen || Contains(data.chunks[i], "Password: ");
    }
    EXPECT_GE(watchedBefore, 1u); // the welcome text names the chat
    EXPECT_GE(marked, 2u);        // the greeting and the chat line
    EXPECT_EQ(player.played.size(), marked);
}

} // namespace
} // namespace velkor
