// velkor-chat-sim started as a real process and talked to over loopback: the login dialogue,
// the echo, command answers, traffic shapes and the faults it makes on request.
#include "support/case_names.h"
#include "support/stand_ins/loopback_peers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using velkor::test::kWaitMs;
using velkor::test::ScaledMs;

// Drives the simulator as a child process with Client sockets and checks the bytes that come back.
// WaitFor runs the Qt event loop until its condition holds or kWaitMs passes; while it runs, the
// readyRead handler appends to the client's buffer, which the conditions look at. Text stays in
// that buffer until a test clears it, so a test clears it before sending something whose answer
// could be confused with earlier text. Tests about what follows the login call LogIn first, which
// leaves the buffer starting just after the greeting.
template <typename Predicate> bool WaitFor(Predicate predicate) {
    return QTest::qWaitFor(predicate, kWaitMs);
}

using velkor::stand_ins::Simulator;

// A client that keeps everything it receives and counts the reads it took.
class Client {
public:
    // The handlers are connected before connectToHost, so that no early byte or error goes
    // unrecorded. The check on the connection is an EXPECT because a GoogleTest ASSERT returns
    // from the function, which a constructor does not allow.
    explicit Client(quint16 port) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] {
            received += socket_.readAll();
            ++reads;
        });
        QObject::connect(&socket_, &QTcpSocket::errorOccurred, &socket_,
                         [this](QAbstractSocket::SocketError error) { errors.push_back(error); });
        socket_.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(socket_.waitForConnected(kWaitMs));
    }

    // Ends the line with a bare LF. The write is buffered by the socket and goes out while a later
    // wait runs the event loop.
    void Send(const QByteArray& line) { socket_.write(line + "\n"); }
    // Looks through the whole buffer, so text that came earlier satisfies it at once.
    bool WaitForText(const QByteArray& text) {
        return WaitFor([&] { return received.contains(text); });
    }
    // Suits the prompts, which have no line end: "login: " at the very end means the server has
    // stopped to wait for input.
    bool WaitForEnd(const QByteArray& text) {
        return WaitFor([&] { return received.endsWith(text); });
    }
    bool WaitForClose() {
        return WaitFor([&] { return socket_.state() == QAbstractSocket::UnconnectedState; });
    }
    // Logs in and forgets everything up to the end of the greeting that follows the login.
    void LogIn(const QByteArray& callsign = "pa3tst", const QByteArray& password = "pw") {
        // A failed ASSERT here leaves LogIn but not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(WaitForEnd("login: "));
        Send(callsign);
        ASSERT_TRUE(WaitForEnd("Password: "));
        Send(password);
        const QByteArray greetingEnd = "Type /Help for help.\r\n";
        // Traffic may arrive in the same read as the greeting, so this looks for the text
        // anywhere; waiting for it at the end could miss it.
        ASSERT_TRUE(WaitForText(greetingEnd));
        // Cuts just behind the greeting and keeps what followed: "...for help.\r\n1200 DL" leaves
        // "1200 DL".
        received.remove(0, received.indexOf(greetingEnd) + greetingEnd.size());
        // From here on, reads counts those after the login, which the split test relies on.
        reads = 0;
    }
    bool WaitForProcessEnd(QProcess& process) {
        return WaitFor([&] { return process.state() == QProcess::NotRunning; });
    }
    // The complete lines received, without their CR LF.
    QList<QByteArray> Lines() const {
        // "a\r\nb\r\nhal" splits into "a\r", "b\r" and "hal". The last piece is empty when the
        // text ends in LF and a broken-off line otherwise; an empty buffer still gives one empty
        // piece, so removeLast has something to remove.
        QList<QByteArray> lines = received.split('\n');
        lines.removeLast(); // what follows the last LF is no complete line
        for (auto& line : lines) {
            // A line ended by a bare LF fails the test here.
            EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
            line.chop(1);
        }
        return lines;
    }

    QByteArray received;
    int reads = 0;
    std::vector<QAbstractSocket::SocketError> errors;

private:
    QTcpSocket socket_;
};

// Matches "1200 DL1ZQX Kurt> first": four digits and a space, a callsign, a name up to "> ", then
// the text. A spot line has a Z after the digits, so no line matches both patterns and the burst
// test can count the two kinds apart.
const QRegularExpression kChatLine("^\\d{4} [A-Z0-9/]+ [^>]+> .*$");
// Matches "1201Z DX de DL1ZQX: 144300.0 G4ZQX IO91"; the decimals of the frequency may be left
// out.
const QRegularExpression kSpotLine("^\\d{4}Z DX de [A-Z0-9/]+: \\d+(\\.\\d+)? [A-Z0-9/]+.*$");

// Latin-1 turns each byte into one character, so no byte value is lost or replaced before the
// match.
bool Matches(const QRegularExpression& pattern, const QByteArray& line) {
    return pattern.match(QString::fromLatin1(line)).hasMatch();
}

TEST(ChatSimulator, HelpDescribesTheFlagsAndExits) {
    QProcess process;
    process.start(QStringLiteral(VELKOR_BIN_DIR "/velkor-chat-sim"), {"--help"});
    ASSERT_TRUE(process.waitForFinished(kWaitMs));
    EXPECT_EQ(process.exitCode(), 0);
    const QByteArray help = process.readAllStandardOutput();
    for (const char* flag : {"--port", "--callsign", "--transcript", "--rate", "--burst", "--merge",
                             "--split", "--close-after", "--drop-after", "--once",
                             "--bare-login-prompt", "--full", "--drop-after-login"}) {
        EXPECT_TRUE(help.contains(flag)) << flag;
    }
}

TEST(ChatSimulator, RefusesUnknownOrBadFlags) {
    // Four kinds of refusal: an unknown flag, a value that is no number, a port above 65535 and a
    // file that cannot be opened. Each must end the process with a nonzero code and a message on
    // standard error.
    for (const QStringList& arguments :
         {QStringList{"--no-such-flag"}, QStringList{"--burst", "many"},
          QStringList{"--port", "70000"}, QStringList{"--transcript", "/nonexistent/file"}}) {
        QProcess process;
        process.start(QStringLiteral(VELKOR_BIN_DIR "/velkor-chat-sim"), arguments);
        ASSERT_TRUE(process.waitForFinished(kWaitMs));
        EXPECT_NE(process.exitCode(), 0) << arguments.join(' ').toStdString();
        EXPECT_FALSE(process.readAllStandardError().isEmpty());
    }
}

TEST(ChatSimulator, LoginPromptsThenEchoesWhatTheUserSendsAsAChatLine) {
    Simulator sim({"--rate", "0", "--once"});
    Client client(sim.port());
    ASSERT_TRUE(client.WaitForEnd("login: "));
    EXPECT_TRUE(client.received.contains("Welcome"));
    client.received.clear();
    client.Send("pa3tst");
    ASSERT_TRUE(client.WaitForEnd("Password: "));
    EXPECT_EQ(client.received, "Password: "); // the prompt alone, as the login expects it
    client.Send("any password");
    ASSERT_TRUE(client.WaitForText("Hello PA3TST"));
    client.received.clear();

    client.Send("hello all, 73");
    ASSERT_TRUE(client.WaitForEnd("\r\n"));
    ASSERT_EQ(client.Lines().size(), 1);
    EXPECT_TRUE(Matches(kChatLine, client.Lines()[0])) << client.received.toStdString();
    // The callsign was sent in lower case and comes back in upper case; "Op" is the name shown
    // until /SET NAME gives another.
    EXPECT_TRUE(client.received.endsWith(" PA3TST Op> hello all, 73\r\n"));

    client.received.clear();
    client.Send("/SET NAME Jan");
    // Waits for the answer to /SET NAME, so the next line is sent once the new name is in force.
    ASSERT_TRUE(client.WaitForText("Jan"));
    client.Send("again");
    ASSERT_TRUE(client.WaitForText(" PA3TST Jan> again\r\n"));

    client.Send("/Quit");
    EXPECT_TRUE(client.WaitForClose());
    EXPECT_TRUE(client.WaitForProcessEnd(sim.process())); // --once
}

TEST(ChatSimulator, GivenCredentialsTurnAWrongLoginAwayWithANewPrompt) {
    Simulator sim({"--rate", "0", "--callsign", "PA3TST", "--password", "Secret"});
    Client client(sim.port());
    ASSERT_TRUE(client.WaitForEnd("login: "));
    client.Send("pa3tst");
    ASSERT_TRUE(client.WaitForEnd("Password: "));
    client.Send("secret"); // the password's case counts
    // Refusal and new prompt come on the same connection. The buffer now ends in "login: ", so the
    // next wait for "Password: " cannot be met by the first password prompt.
    ASSERT_TRUE(client.WaitForEnd("Login incorrect.\r\nlogin: "));
    client.Send("PA3TST");
    ASSERT_TRUE(client.WaitForEnd("Password: "));
    client.Send("Secret");
    EXPECT_TRUE(client.WaitForText("Hello PA3TST"));
}

const char* const kPickerCommands[] = {
    "/Help",
    "/Chat 50",
    "/Chat 144",
    "/Chat GHZ",
    "/Chat EME",
    "/Chat HF",
    "/Set Ann",
    "/Set DX",
    "/Set DXclx",
    "/Set here",
    "/SET NAME Jan",
    "/SET QRA JO22AB",
    "/SET QRG 144 432",
    "/Set WWC",
    "/Show Config",
    "/Show DX",
    "/Show Msg",
    "/SHOW LOC PA3TST",
    "/Show Nodes",
    "/Show User",
    "/Unset Ann",
    "/Unset DX",
    "/Unset here",
    "/Unset QRG",
    "/Unset WWC",
    "/DX 144300.0 DL1ZQX JO31 559",
};

// Each command of the picker on a logged-in connection of its own.
class AnswersTheCommandsOfThePicker : public ::testing::TestWithParam<const char*> {};

TEST_P(AnswersTheCommandsOfThePicker, Row) {
    Simulator sim({"--rate", "0"});
    Client client(sim.port());
    client.LogIn();
    client.Send(GetParam());
    ASSERT_TRUE(client.WaitForEnd("\r\n"));
    // "Unknown" or "needs" in an answer counts as a command refused, for its name or for a missing
    // argument.
    EXPECT_FALSE(client.received.contains("Unknown")) << client.received.toStdString();
    EXPECT_FALSE(client.received.contains("needs")) << client.received.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChatSimulator, AnswersTheCommandsOfThePicker,
                         ::testing::ValuesIn(kPickerCommands),
                         velkor::test::CaseNames([](const char* command) { return command; }));

TEST(ChatSimulator, ASpotCommandIsAnsweredWithASpotLineAndQuitSaysGoodbye) {
    Simulator sim({"--rate", "0"});
    Client client(sim.port());
    client.LogIn();
    client.Send("/DX 144300.0 DL1ZQX JO31 559");
    ASSERT_TRUE(client.WaitForEnd("\r\n"));
    EXPECT_TRUE(Matches(kSpotLine, client.Lines().at(0))) << client.received.toStdString();

    client.received.clear();
    client.Send("/Quit");
    EXPECT_TRUE(client.WaitForClose());
    // The buffer was cleared after the spot, so the 73 has to come from the answer to /Quit.
    EXPECT_TRUE(client.received.contains("73"));
}

TEST(ChatSimulator, ABurstOfTrafficHasChatLinesSpotsAndNotices) {
    Simulator sim({"--rate", "0", "--burst", "24", "--merge", "6"});
    Client client(sim.port());
    client.LogIn();
    // Counts CR LF pairs, so a line that has come in half is not counted yet.
    ASSERT_TRUE(WaitFor([&] { return client.received.count("\r\n") >= 24; }));
    QTest::qWait(100); // nothing beyond the burst may follow
    const auto lines = client.Lines();
    ASSERT_EQ(lines.size(), 24);
    int chats = 0;
    int spots = 0;
    for (const auto& line : lines) {
        // A match adds 1. As no line matches both patterns, what is left of the 24 must be
        // notices.
        chats += Matches(kChatLine, line);
        spots += Matches(kSpotLine, line);
        if (Matches(kSpotLine, line)) {
            // In "1201Z DX de ..." the time takes positions 0 to 4 and a space position 5, so "DX
            // de" starts at 6.
            EXPECT_EQ(line.mid(6, 5), "DX de") << line.toStdString();
        }
    }
    EXPECT_GT(chats, 0);
    EXPECT_GT(spots, 0);
    EXPECT_GT(24 - chats - spots, 0); // notices
}

// "/SHOW USER" as a node answers it: a heading, one line per station, the count; the user's
// own row follows /UNSET HERE and /SET QRA, and the traffic's notices log stations in and out.
TEST(ChatSimulator, ListsItsUsersOneALineAsTheTrafficLogsThemInAndOut) {
    Simulator sim({"--rate", "0", "--burst", "10"});
    Client client(sim.port());
    client.LogIn();
    ASSERT_TRUE(WaitFor([&] { return client.received.count("\r\n") >= 10; }));
    EXPECT_TRUE(client.received.contains("G4XQJ (Nigel, IO91) has logged in\r\n"));
    EXPECT_TRUE(client.received.contains("SM5QXT (Lars, JO89) has logged out\r\n"));
    client.received.clear();
    // The three commands go out without a wait between them; the user list must already show the
    // effect of the first two, so they have to be handled in order.
    client.Send("/SET QRA jo22ab");
    client.Send("/UNSET HERE");
    client.Send("/SHOW USER");
    // The count line closes the list. The heading's "Users" has a capital and no line end behind
    // it, so it cannot end this wait early.
    ASSERT_TRUE(WaitFor([&] { return client.received.contains(" users\r\n"); }));
    const QList<QByteArray> lines = client.Lines();
    const auto heading = lines.indexOf("Users in the 144 chat:");
    ASSERT_GE(heading, 0) << client.received.toStdString();
    // Skips the answers to the two settings before the heading. Taking the count line off leaves
    // one row per station, so with 5 rows the last line must read "5 users".
    QList<QByteArray> rows = lines.mid(heading + 1);
    const QByteArray end = rows.takeLast();
    EXPECT_EQ(end, QByteArray::number(rows.size()) + " users");
    // simplified() collapses the column padding, so this checks the fields of the user's own row;
    // the G4XQJ check below holds the exact column widths.
    EXPECT_EQ(rows.first().simplified(), "PA3TST Op JO22AB (away)");
    EXPECT_TRUE(rows.contains("  G4XQJ      Nigel        IO91")) << client.received.toStdString();
    for (const QByteArray& row : rows) {
        EXPECT_FALSE(row.contains("SM5QXT")) << "logged out in the traffic";
    }
    client.received.clear();
    client.Send("/SHOW LOC g4xqj");
    ASSERT_TRUE(client.WaitForEnd("\r\n"));
    EXPECT_EQ(client.received, "G4XQJ: IO91\r\n");
}

TEST(ChatSimulator, SplitsALineAcrossWrites) {
    // The gap grows with the time factor, so that on a slow machine the pieces still arrive apart.
    Simulator sim({"--rate", "0", "--burst", "1", "--split", "8", "--split-gap-ms",
                   QString::number(ScaledMs(40))});
    Client client(sim.port());
    client.LogIn();
    ASSERT_TRUE(client.WaitForEnd("\r\n"));
    EXPECT_EQ(client.Lines().size(), 1);
    // Some 60 bytes in pieces of 8 make about 8 writes. Asking for 3 reads leaves room for pieces
    // that arrive together.
    EXPECT_GE(client.reads, 3) << "a line of some 60 bytes in pieces of 8, 40 ms apart";
}

TEST(ChatSimulator, PlaysATranscriptAtARateAndStopsAtItsEnd) {
    const QString path = QDir::temp().filePath("velkor-chat-sim-transcript.txt");
    {
        // The inner block closes the file, which flushes it to disk before the simulator opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The lines end in CR LF and in bare LF by turns; the simulator must send CR LF after
        // each.
        file.write("1200 DL1ZQX Kurt> first\r\n1201Z DX de DL1ZQX: 144300.0 G4ZQX IO91\nlast\n");
    }
    Simulator sim({"--rate", "50", "--transcript", path});
    Client client(sim.port());
    client.LogIn();
    ASSERT_TRUE(client.WaitForText("last\r\n"));
    // Gives a transcript that starts over time to show, which the exact comparison would then
    // catch.
    QTest::qWait(100);
    EXPECT_EQ(client.received,
              "1200 DL1ZQX Kurt> first\r\n1201Z DX de DL1ZQX: 144300.0 G4ZQX IO91\r\nlast\r\n");
    QFile::remove(path);
}

TEST(ChatSimulator, ClosesAfterNLinesOrDropsInTheMiddleOfTheNext) {
    {
        Simulator sim({"--rate", "0", "--burst", "10", "--close-after", "3"});
        Client client(sim.port());
        client.LogIn();
        ASSERT_TRUE(client.WaitForClose());
        EXPECT_EQ(client.Lines().size(), 3);
        EXPECT_TRUE(client.received.endsWith("\r\n"));
        // An orderly close by the server is reported by Qt as this error, and it must be the one
        // error seen.
        EXPECT_THAT(client.errors, ::testing::ElementsAre(QAbstractSocket::RemoteHostClosedError));
    }
    {
        Simulator sim({"--rate", "0", "--burst", "10", "--drop-after", "3"});
        Client client(sim.port());
        client.LogIn();
        ASSERT_TRUE(client.WaitForClose());
        // Lines() leaves out the broken-off fourth line, so the count is 3 here as well.
        EXPECT_EQ(client.Lines().size(), 3);
        EXPECT_FALSE(client.received.endsWith("\n")) << "half a line after the third";
        // The number of bytes behind the last LF: for "a\nbc" it is 4 - 1 - 1 = 2.
        EXPECT_GT(client.received.size() - client.received.lastIndexOf('\n') - 1, 0);
    }
}

// The faults of the login dialogue that the client's login and reconnect tests ask for.
TEST(ChatSimulator, ABareLoginPromptAFullChatAndADropAfterTheLogin) {
    {
        Simulator sim({"--rate", "0", "--bare-login-prompt"});
        Client client(sim.port());
        ASSERT_TRUE(client.WaitForText("Please log in with your callsign.\r\n\r\n"));
        // Holds as long as the simulator pauses between the text and the prompt; the client must
        // cope with a prompt that arrives alone.
        EXPECT_FALSE(client.received.contains("login: "))
            << "the prompt comes in a write of its own";
        ASSERT_TRUE(client.WaitForEnd("\r\n\r\nlogin: "));
        client.Send("pa3tst");
        ASSERT_TRUE(client.WaitForEnd("Password: "));
    }
    {
        // The first client stays connected throughout, yet the third gets in: the flag turns away
        // one connection after the first login and does not hold until a user leaves.
        Simulator sim({"--rate", "0", "--full", "1"});
        Client first(sim.port());
        first.LogIn();
        Client full(sim.port());
        ASSERT_TRUE(full.WaitForClose());
        EXPECT_EQ(full.received, "Too many users, please try again later.\r\n");
        Client next(sim.port());
        next.LogIn();
    }
    {
        Simulator sim({"--rate", "5", "--drop-after-login"});
        Client client(sim.port());
        client.LogIn();
        ASSERT_TRUE(client.WaitForClose());
        EXPECT_FALSE(client.received.endsWith("\n")) << "half a line, then the reset";
    }
}

TEST(ChatSimulator, ALongLineWithoutLineEndOrSilence) {
    {
        Simulator sim({"--rate", "0", "--long-line", "1048576"});
        Client client(sim.port());
        client.LogIn();
        ASSERT_TRUE(WaitFor([&] { return client.received.size() >= 1048576; }));
        // The wait above ends at the size or beyond it; after this pause the exact size shows that
        // nothing follows the long line.
        QTest::qWait(100);
        EXPECT_EQ(client.received.size(), 1048576);
        EXPECT_TRUE(client.received.startsWith("1200 Q7LNG Lou> seventy-three seventy-three"));
        EXPECT_FALSE(client.received.contains('\n'));
    }
    {
        Simulator sim({"--silent"});
        Client client(sim.port());
        client.Send("Q1TST");
        // Not even the login prompt may come, so there is no event to wait for and a fixed time
        // has to pass.
        QTest::qWait(300);
        EXPECT_TRUE(client.received.isEmpty());
        EXPECT_TRUE(client.errors.empty()); // and the connection stays open
    }
}

TEST(ChatSimulator, Sigusr1DropsEveryConnection) {
    Simulator sim({"--rate", "0"});
    Client first(sim.port());
    Client second(sim.port());
    // One client is logged in and the other still at the login prompt, so the signal is tried on
    // both states.
    first.LogIn();
    ASSERT_TRUE(second.WaitForEnd("login: "));
    second.received.clear();
    sim.Signal(SIGUSR1);
    EXPECT_TRUE(first.WaitForClose());
    EXPECT_TRUE(second.WaitForClose());
    // LogIn emptied this buffer up to the greeting's end, so what is in it now came afterwards.
    EXPECT_FALSE(first.received.isEmpty()); // the half line
    EXPECT_FALSE(first.received.endsWith("\n"));
    // SIGUSR1 ends a process that does not handle it, so a running process shows that the signal
    // was handled.
    EXPECT_EQ(sim.process().state(), QProcess::Running); // the server itself goes on
    Client third(sim.port());
    EXPECT_TRUE(third.WaitForEnd("login: "));
}

TEST(ChatSimulator, StopsByItselfWhenAsked) {
    Simulator sim({"--exit-after", "1"});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return sim.process().state() == QProcess::NotRunning; }, kWaitMs));
    // Simulator's destructor kills a process that still runs; exit code 0 shows that this one
    // ended in the normal way.
    EXPECT_EQ(sim.process().exitCode(), 0);
}

} // namespace
