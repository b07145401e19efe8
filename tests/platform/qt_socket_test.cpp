// The QTcpSocket adapter against a real server on 127.0.0.1, alone and under the connection's
// handlers. Waits run the event loop until a condition holds, never a fixed sleep.
#include "connection/connection.h"
#include "platform/net/qt_socket.h"
#include "stand_ins/connection_rig.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/test_time.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace velkor {
namespace {

using stand_ins::LoopbackServer;
using ::testing::ElementsAre;

// Runs the event loop while it waits, without which no Qt signal would arrive. Returns false when
// the time is up, so callers assert on the result.
template <typename Predicate> bool WaitFor(Predicate predicate) {
    return QTest::qWaitFor(predicate, test::kShortWaitMs);
}

// A port on which nobody listens: taken from the system, then let go.
quint16 FreePort() {
    // Port 0 lets the system choose a free port, which is known only once listen has succeeded.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Writes each event as one text into a single list, so tests can check the order and the absence
// of events as well as their number.
class RecordingEvents final : public SocketEvents {
public:
    void OnConnect() override { log.push_back("connect"); }
    void OnClose() override { log.push_back("close"); }
    void OnDataArrival() override { log.push_back("data"); }
    void OnError(int number, const Windows1252Text& description) override {
        // Gives entries such as "error:105 Not connected". Count compares whole entries, so tests
        // that want any error look for the "error:" prefix instead.
        log.push_back("error:" + std::to_string(number) + " " + description.Bytes());
    }
    void OnSendProgress() override { log.push_back("progress"); }
    void OnSendComplete() override { log.push_back("complete"); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    std::vector<std::string> log;
};

// The QtSocket alone.
class QtSocketTest : public ::testing::Test {
protected:
    QtSocketTest() { socket.SetEvents(&events); }

    void ConnectToServer() {
        ASSERT_FALSE(socket.Connect("127.0.0.1", server.port()).has_value());
        // The client can be connected while the server has yet to accept, so both sides are waited
        // for before a test uses peer(0).
        ASSERT_TRUE(WaitFor([&] { return events.Count("connect") == 1; }));
        ASSERT_TRUE(server.WaitForPeer(1));
    }

    // Members are destroyed in reverse order: the socket goes first, while the events object it
    // points to and the server still exist.
    LoopbackServer server;
    RecordingEvents events;
    QtSocket socket;
};

// Sends all 256 byte values twice, including zero and those above 127, so a text conversion or a
// stop at a zero byte would show.
TEST_F(QtSocketTest, GetDataGivesEveryByteReceivedOneCharacterEach) {
    ConnectToServer();
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        all.append(static_cast<char>(byte));
    }
    server.peer(0).write(all);
    server.peer(0).write(all);

    std::string taken;
    ASSERT_TRUE(WaitFor([&] {
        // TCP keeps no message boundaries, so the 512 bytes may come in several pieces and are
        // collected until complete.
        taken += socket.GetData().value_or("");
        return taken.size() >= 512;
    }));
    EXPECT_EQ(taken, all.toStdString() + all.toStdString());
    EXPECT_GE(events.Count("data"), 1);
    // On an open connection with nothing waiting, the result is an empty string, not an empty
    // optional.
    EXPECT_EQ(socket.GetData(), std::string()); // nothing left to take
}

// One huge line must not be taken in one piece: each read is bounded, the rest waits for the
// next data event, and nothing is lost or reordered.
TEST_F(QtSocketTest, AThreeMebibyteLineArrivesInBoundedReads) {
    ConnectToServer();
    std::vector<std::size_t> reads;
    std::string taken;
    class Reader final : public SocketEvents {
    public:
        Reader(QtSocket& socket, std::vector<std::size_t>& reads, std::string& taken)
            : socket_(socket), reads_(reads), taken_(taken) {}
        void OnConnect() override {}
        void OnClose() override {}
        // Calls GetData just once per event. If the socket raised no further event for the bytes
        // left behind, the total would never be reached and the wait below would time out.
        void OnDataArrival() override {
            const std::string data = socket_.GetData().value_or("");
            reads_.push_back(data.size());
            taken_ += data;
        }
        void OnError(int, const Windows1252Text&) override {}
        void OnSendProgress() override {}
        void OnSendComplete() override {}

    private:
        QtSocket& socket_;
        std::vector<std::size_t>& reads_;
        std::string& taken_;
    } reader(socket, reads, taken);
    // Swapped in only after ConnectToServer, which counts the connect event in the fixture's own
    // recorder.
    socket.SetEvents(&reader);

    QByteArray line(3 * 1024 * 1024, 'x');
    for (int i = 0; i < line.size(); i += 4099) {
        // Marks a letter at every 4099th byte: 'a' at 0, 'r' at 4099 (4099 % 26 is 17), 'i' at
        // 8198. The step drifts against 4096-byte blocks, so swapped blocks would not look alike.
        line[i] = static_cast<char>('a' + i % 26); // so that a reordering would show
    }
    line += "\r\n";
    server.peer(0).write(line);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return taken.size() >= static_cast<std::size_t>(line.size()); }, 4 * test::kWaitMs));
    EXPECT_EQ(taken, line.toStdString());
    // Together with the limit on each read below, this shows that the line was split rather than
    // delivered whole.
    EXPECT_GE(reads.size(), 3u);
    for (std::size_t size : reads) {
        EXPECT_LE(size, static_cast<std::size_t>(kReadLimit));
    }
    // The reader is local and ends before the fixture's socket does, so the socket must stop
    // pointing to it here.
    socket.SetEvents(&events);
}

// These errors come back as return values rather than events, and each is dereferenced directly
// because a refusal is expected.
TEST_F(QtSocketTest, RefusesAtOnceWhatItCannotStart) {
    // TCP ports end at 65535, so this is the first number past the range; the next line tries the
    // other side of it.
    EXPECT_EQ(socket.Connect("127.0.0.1", 65536)->number, 107);
    EXPECT_EQ(socket.Connect("127.0.0.1", -1)->description.Bytes(), "Invalid port");
    EXPECT_EQ(socket.SendData("x\n")->number, 105);
    EXPECT_EQ(socket.SendData("x\n")->description.Bytes(), "Not connected");

    // While connecting, and while connected.
    ASSERT_FALSE(socket.Connect("127.0.0.1", server.port()).has_value());
    // The event loop has not run since the first Connect, so the attempt is still under way. A
    // second Connect is refused, and so is sending.
    EXPECT_EQ(socket.Connect("127.0.0.1", server.port())->number, 106);
    EXPECT_EQ(socket.SendData("early\n")->number, 105);
    ASSERT_TRUE(WaitFor([&] { return events.Count("connect") == 1; }));
    EXPECT_EQ(socket.Connect("127.0.0.1", server.port())->description.Bytes(), "Already connected");
    // The refused calls neither disturbed the running attempt nor raised a connect event of their
    // own.
    EXPECT_EQ(events.Count("connect"), 1);
}

TEST_F(QtSocketTest, ALargeSendReportsProgressAndCompletesOnceAtTheEnd) {
    ConnectToServer();
    // 8 MiB is meant to be more than the socket takes in one go, so that progress is reported
    // before the end.
    const std::string big(8 * 1024 * 1024, 'x');
    ASSERT_FALSE(socket.SendData(big).has_value());
    ASSERT_TRUE(WaitFor([&] { return events.Count("complete") == 1; }));
    EXPECT_GE(events.Count("progress"), 1);
    EXPECT_EQ(events.log.back(), "complete");
    // Completion concerns the sending side; the server may still have bytes to read, so its total
    // is waited for separately.
    ASSERT_TRUE(
        WaitFor([&] { return server.received(0).size() == QByteArray::size_type(big.size()); }));
}

TEST_F(QtSocketTest, OwnCloseRaisesNothingAndASecondCloseDoesNothing) {
    ConnectToServer();
    socket.Close();
    socket.Close();
    // Waiting for the server to see the close proves that the connection really ended, not merely
    // that no event came.
    ASSERT_TRUE(
        WaitFor([&] { return server.peer(0).state() == QAbstractSocket::UnconnectedState; }));
    QTest::qWait(0); // let any late event through
    EXPECT_THAT(events.log, ElementsAre("connect"));
}

TEST_F(QtSocketTest, ServerCloseAndServerResetEachRaiseOneCloseAndNoError) {
    // Both rounds use the same socket object, so the second also shows that a connection can
    // follow one the server closed.
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "orderly close");
        events.log.clear();
        // The server keeps its earlier peers, so the number before connecting is the index of the
        // new one: 0 in the first round, 1 in the second.
        const std::size_t index = server.count();
        ASSERT_FALSE(socket.Connect("127.0.0.1", server.port()).has_value());
        ASSERT_TRUE(WaitFor([&] { return events.Count("connect") == 1; }));
        ASSERT_TRUE(server.WaitForPeer(index + 1));
        QTcpSocket& peer = server.peer(index);
        if (reset) {
            const linger hard{1, 0}; // close with RST
            ::setsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard,
                         sizeof hard);
            // Closes the descriptor at once, which is why the linger option has to be set before
            // it.
            peer.abort();
        } else {
            peer.disconnectFromHost();
        }
        ASSERT_TRUE(WaitFor([&] { return events.Count("close") == 1; }));
        socket.Close(); // what the connection does on the Close event
        QTest::qWait(0);
        EXPECT_THAT(events.log, ElementsAre("connect", "close"));
    }
}

// The descriptor of this process's TCP socket from localPort to remotePort on 127.0.0.1.
int DescriptorOf(quint16 localPort, quint16 remotePort) {
    // Starts after the three standard streams. Numbers that are closed or are not sockets make
    // getsockname fail and are skipped.
    for (int fd = 3; fd < 1024; ++fd) {
        sockaddr_in local{};
        sockaddr_in remote{};
        socklen_t size = sizeof local;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 ||
            local.sin_family != AF_INET) {
            continue;
        }
        // The calls overwrite size with the length they filled in, so it is set again before the
        // next one.
        size = sizeof remote;
        // Both ends of the connection live in this process with their ports swapped. With a client
        // on 40000 and a server on 50000, only the client's socket has local 40000 and remote
        // 50000. A listening socket has no peer and fails here.
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &size) == 0 &&
            ntohs(local.sin_port) == localPort && ntohs(remote.sin_port) == remotePort) {
            return fd;
        }
    }
    return -1;
}

TEST_F(QtSocketTest, AConnectionLostByAnErrorRaisesTheErrorAndNoClose) {
    ConnectToServer();
    // A read error on an open connection: the socket's descriptor is swapped for one that
    // holds a pending error (a datagram socket that was refused), which the next read reports.
    const int fd = DescriptorOf(server.peer(0).peerPort(), server.port());
    ASSERT_GE(fd, 0);
    const int refused = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(refused, 0);
    sockaddr_in nobody{};
    nobody.sin_family = AF_INET;
    nobody.sin_port = htons(FreePort());
    nobody.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Connecting a datagram socket sends nothing; it fixes the peer, so that a refusal is reported
    // back to this socket.
    ASSERT_EQ(::connect(refused, reinterpret_cast<sockaddr*>(&nobody), sizeof nobody), 0);
    // This one byte provokes the refusal from the unused port, which stays on the socket as its
    // pending error.
    ASSERT_EQ(::send(refused, "x", 1, 0), 1);
    // QtSocket goes on using the same descriptor number, which from here on refers to the datagram
    // socket; the TCP socket formerly under it is closed.
    ASSERT_EQ(::dup2(refused, fd), fd);
    ::close(refused);

    ASSERT_TRUE(WaitFor([&] { return events.log.size() >= 2; }))
        << ::testing::PrintToString(events.log);
    QTest::qWait(50); // a Close would come right behind the error
    // Waited for as at least two, then checked as exactly two after the pause, so a late extra
    // event is caught.
    ASSERT_EQ(events.log.size(), 2u) << ::testing::PrintToString(events.log);
    EXPECT_EQ(events.log[0], "connect");
    // Only the prefix is compared, so the test does not depend on which number and text this error
    // gets.
    EXPECT_EQ(events.log[1].rfind("error:", 0), 0u) << events.log[1];
    EXPECT_EQ(events.Count("close"), 0);

    // The socket is free for a new connection, which reports its own close again.
    events.log.clear();
    ASSERT_FALSE(socket.Connect("127.0.0.1", server.port()).has_value());
    ASSERT_TRUE(WaitFor([&] { return events.Count("connect") == 1; }));
    // The lost connection still holds index 0 at the server, so the new one is the second peer, at
    // index 1.
    ASSERT_TRUE(server.WaitForPeer(2));
    server.peer(1).disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return events.Count("close") == 1; }));
    EXPECT_THAT(events.log, ElementsAre("connect", "close"));
}

// The connection's handlers over the real socket.
class LiveConnectionTest : public ::testing::Test, protected stand_ins::ConnectionRig<QtSocket> {
protected:
    // The server member is built before this body runs, so its port can be put in the settings
    // that ConnectClick will use.
    LiveConnectionTest() { SetServer("127.0.0.1", server.portText()); }

    void Connect() {
        connection.ConnectClick();
        // The status text is the sign of success; on failure it is printed, since it then tells
        // what went wrong.
        ASSERT_TRUE(WaitFor([&] { return view.status == "Connected"; })) << view.status;
        ASSERT_TRUE(server.WaitForPeer(server.count()));
    }

    LoopbackServer server;
};

TEST_F(LiveConnectionTest, ConnectShowsConnectedAndHidesThePasswordFrame) {
    Connect();
    // The comparison is exact, including the spelling of the first text, so a change to either
    // status text has to be made here too.
    EXPECT_THAT(view.statusHistory, ElementsAre("Conection in progress", "Connected"));
    EXPECT_FALSE(view.passwordFrameShown);
    EXPECT_TRUE(view.alignmentTimerStarted);
    EXPECT_THAT(sleeper.pauses, ElementsAre(1000));
}

TEST_F(LiveConnectionTest, ASendGoesOutAsTheTextAndOneLineFeedThenTheStatusEmpties) {
    Connect();
    // The byte E9 is an e with an acute accent in Windows-1252. The server must receive that
    // single byte, not the two bytes of its UTF-8 form.
    view.input = "caf\xE9 de PA3TST";
    // Drops the texts from connecting, so that the later check sees those of the send alone.
    view.statusHistory.clear();

    connection.SendInputLine();
    EXPECT_EQ(view.input, "");
    ASSERT_TRUE(WaitFor([&] { return server.received(0).endsWith('\n'); }));
    // Arrival at the server and the end of the send at the client are separate events in no fixed
    // order, so each has its own wait.
    ASSERT_TRUE(WaitFor([&] { return view.status.empty(); }));
    EXPECT_EQ(server.received(0).toStdString(), "caf\xE9 de PA3TST\n");
    EXPECT_THAT(view.statusHistory, ElementsAre("Sending...", ""));

    connection.SendInputLine(); // an empty line is one LF alone
    // The first line already ends in a line feed; only two in a row show that the empty line has
    // arrived.
    ASSERT_TRUE(WaitFor([&] { return server.received(0).endsWith("\n\n"); }));
    EXPECT_EQ(server.received(0).toStdString(), "caf\xE9 de PA3TST\n\n");
}

TEST_F(LiveConnectionTest, ServerCloseShowsTheDisconnectedLookAndAllowsANewConnect) {
    Connect();
    connection.PasswordPromptCame();
    server.peer(0).disconnectFromHost();

    ASSERT_TRUE(WaitFor([&] { return view.status == "Remote computer has disconnected"; }));
    EXPECT_FALSE(connection.LoggedIn());
    EXPECT_TRUE(view.passwordFrameShown);
    QTest::qWait(0);
    EXPECT_EQ(view.status, "Remote computer has disconnected"); // no error follows

    // The status still shows the disconnect text, so the wait in Connect cannot be satisfied by an
    // old "Connected".
    Connect(); // no disconnect click in between
    EXPECT_EQ(server.count(), 2u);
    EXPECT_FALSE(view.passwordFrameShown);
}

TEST_F(LiveConnectionTest, SendWithoutAConnectionShowsTheErrorAndKeepsTheText) {
    view.input = "/Show DX";
    connection.SendInputLine();
    EXPECT_EQ(view.status, "Error 105 (Not connected)");
    // The input is emptied only when the send is accepted; after a refusal the user can send the
    // same text again.
    EXPECT_EQ(view.input, "/Show DX");
}

TEST_F(LiveConnectionTest, RefusedPortAndUnknownHostShowTheErrorInTheStatusLine) {
    struct Case {
        std::string host;
        std::string port;
        std::string status;
    };
    // The rows fail at different points: the refused port only once the network answers, the
    // invalid port already in the Connect call.
    const Case cases[] = {
        {.host = "127.0.0.1",
         .port = std::to_string(FreePort()),
         .status = "Error 101 (Connection refused)"},
        {.host = "", .port = "7300", .status = "Error 102 (Host not found)"},
        {.host = "127.0.0.1", .port = "70000", .status = "Error 107 (Invalid port)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        settings.values[{"SERVER", "Host"}] = c.host;
        settings.values[{"SERVER", "Port"}] = c.port;
        connection.ConnectClick();
        // Each row expects a different text, so the status left by the row before cannot end this
        // wait early. No disconnect comes between the rows: a failed attempt must leave the
        // connection ready for the next.
        EXPECT_TRUE(WaitFor([&] { return view.status == c.status; })) << view.status;
        EXPECT_TRUE(view.passwordFrameShown);
    }
}

TEST_F(LiveConnectionTest, DisconnectWhileNotConnectedShowsDisconnectedAndNoError) {
    connection.DisconnectClick();
    QTest::qWait(0);
    // The whole history is compared, so an error text shown briefly before or after would fail the
    // test too.
    EXPECT_THAT(view.statusHistory, ElementsAre("Disconnected"));
    EXPECT_FALSE(connection.LoggedIn());
    EXPECT_TRUE(view.passwordFrameShown);
}

TEST_F(LiveConnectionTest, DisconnectClickWhileConnectedStaysDisconnected) {
    Connect();
    view.input = "73 all";
    connection.SendInputLine();
    connection.DisconnectClick(); // the line sent just before still goes out
    ASSERT_TRUE(
        WaitFor([&] { return server.peer(0).state() == QAbstractSocket::UnconnectedState; }));
    // The peer is disconnected by now and no more bytes can come, so the whole received text can
    // be compared without another wait.
    EXPECT_EQ(server.received(0).toStdString(), "73 all\n");
    QTest::qWait(0);
    // Checked after pending events have run: the close made here must not be reported as one by
    // the remote computer.
    EXPECT_EQ(view.status, "Disconnected");
    EXPECT_TRUE(view.passwordFrameShown);
}

} // namespace
} // namespace velkor
