// The connection's handlers over fakes: the connect click's steps and refusals, disconnect,
// the two sends, and the socket events, each checked in the order the user would see them.
#include "connection/connection.h"
#include "core/chat/read_handler.h"
#include "stand_ins/connection_fakes.h"
#include "stand_ins/connection_rig.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/recording_socket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velkor {
namespace {

using stand_ins::CallLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a Connection through its clicks, sends and socket events while the fakes around it write
// to one shared call log. Because socket, view, settings, sleeper and login all append to that
// log, a single comparison checks the order of steps across them and also that nothing else was
// called. The fakes' fields are set directly to prepare a state or to make the socket fail, and
// read back afterwards. The event tests call the handlers themselves, so no real network or
// waiting is involved.
class LoggingPromptAnswerer final : public PromptAnswerer {
public:
    explicit LoggingPromptAnswerer(CallLog& log) : log_(log) {}
    void AnswerPrompts(const std::string&) override { log_.push_back("answerer:AnswerPrompts"); }
    void OnConnected() override { log_.push_back("answerer:OnConnected"); }

private:
    CallLog& log_;
};

// Stands in for the page that receives the chat lines and logs the call without keeping the text.
class LoggingLineSink final : public LineSink {
public:
    explicit LoggingLineSink(CallLog& log) : log_(log) {}
    std::optional<Failure> AppendLine(const std::string&) override {
        log_.push_back("page:AppendLine");
        // An empty optional means the line was taken, so the read handler goes on to the prompt
        // answerer.
        return std::nullopt;
    }

private:
    CallLog& log_;
};

// The rig is a base class, so its fakes and the connection are built before the constructor body
// below runs, and each test starts with fresh ones.
class ConnectionTest : public ::testing::Test,
                       protected stand_ins::ConnectionRig<stand_ins::RecordingSocket> {
protected:
    ConnectionTest() {
        SetServer("127.0.0.1", "7300");
        // A recognisable old text lets a test tell "status left alone" from "status emptied".
        // Setting the field directly adds no log entry.
        view.status = "previous status";
    }
};

TEST_F(ConnectionTest, RegistersForTheSocketsEventsWhileItLives) {
    EXPECT_EQ(socket.events(), &connection);
    {
        stand_ins::RecordingSocket other;
        // This connection shares the view and the other ports with the fixture's one but registers
        // with its own socket. It is declared after that socket and so is destroyed before it.
        Connection second(other, view, chat, settings, messages, sleeper, events);
        EXPECT_EQ(other.events(), &second);
    }
}

TEST_F(ConnectionTest, ConnectClickWithEmptyCallsignOrPasswordClearsTheChatAndWarnsOnly) {
    // Either box alone being empty is enough for the warning, and both empty still give just one.
    const std::pair<const char*, const char*> boxes[] = {{"", "secret"}, {"PA3TST", ""}, {"", ""}};
    for (const auto& [callsign, password] : boxes) {
        SCOPED_TRACE(std::string("callsign \"") + callsign + "\", password \"" + password + "\"");
        log.clear();
        messages.shown.clear();
        view.callsign = callsign;
        view.password = password;

        connection.ConnectClick();

        // The chat is cleared before the boxes are checked, so it is lost even when the click goes
        // no further. The exact list also shows that no settings are read.
        EXPECT_THAT(log, ElementsAre("clearChat", "message"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  "You must enter your callsign and password in order to connect");
        EXPECT_EQ(messages.shown[0].title, "Warning!");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(view.status, "previous status");
        EXPECT_FALSE(socket.touched());
    }
}

TEST_F(ConnectionTest, ConnectClickStepsInOrderAndBlanksPass) {
    // Only a truly empty box is refused; blanks count as filled in.
    view.callsign = "   ";
    view.password = " ";
    settings.values[{"SERVER", "Host"}] = " 127.0.0.1 ";
    settings.values[{"SERVER", "Port"}] = "23.5";
    // Sets the login flag beforehand, so the check at the end can show that the click leaves it
    // set.
    connection.PasswordPromptCame();

    connection.ConnectClick();

    // The status is set and repainted before the connect and the one-second pause, so the progress
    // text can be seen while the click is still busy. The server keys are read after the boxes
    // have passed.
    EXPECT_THAT(log, ElementsAre("clearChat", "status:Conection in progress", "repaint",
                                 "read:SERVER/Host", "read:SERVER/Port", "socket:Connect",
                                 "sleep:1000"));
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].host, " 127.0.0.1 "); // untrimmed
    EXPECT_EQ(socket.connects[0].port, 24);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(socket.closes, 0);        // no reset of the socket first
    EXPECT_TRUE(connection.LoggedIn()); // nor of the login flag
}

TEST_F(ConnectionTest, ConnectClickReadsTheServerAfreshEachTime) {
    connection.ConnectClick();
    settings.values[{"SERVER", "Host"}] = "localhost";
    settings.values[{"SERVER", "Port"}] = "8000";
    connection.ConnectClick();

    ASSERT_EQ(socket.connects.size(), 2u);
    EXPECT_EQ(socket.connects[1].host, "localhost");
    EXPECT_EQ(socket.connects[1].port, 8000);
}

// The dialog offers 23 when no port is stored, but the click does not use that default: a missing
// port is empty text, which the port rule reads as 0.
TEST_F(ConnectionTest, ConnectClickWithoutServerKeysHandsEmptyHostAndPortZeroToTheSocket) {
    settings.values.clear();
    connection.ConnectClick();
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].host, "");
    EXPECT_EQ(socket.connects[0].port, 0);
}

TEST_F(ConnectionTest, ConnectClickFailuresShowTheErrorWithoutWaiting) {
    // The port cannot be read as a 32-bit number, so the click stops before the socket is asked
    // and no connect is recorded.
    settings.values[{"SERVER", "Port"}] = "99999999999";
    connection.ConnectClick();
    EXPECT_EQ(view.status, "Error 6 (Overflow)");
    EXPECT_TRUE(socket.connects.empty());
    EXPECT_TRUE(sleeper.pauses.empty());

    settings.values[{"SERVER", "Port"}] = "7300";
    // Now the port is readable and the socket itself refuses. The refused call is still recorded,
    // hence one connect below, but the pause is skipped again.
    socket.connectFailure = Failure{107, Windows1252Text("Invalid port")};
    connection.ConnectClick();
    EXPECT_EQ(view.status, "Error 107 (Invalid port)");
    EXPECT_EQ(socket.connects.size(), 1u);
    EXPECT_TRUE(sleeper.pauses.empty());
    // Both clicks show the progress text first, and the error then replaces it.
    EXPECT_THAT(view.statusHistory,
                ElementsAre("Conection in progress", "Error 6 (Overflow)", "Conection in progress",
                            "Error 107 (Invalid port)"));
}

TEST_F(ConnectionTest, DisconnectClickClosesClearsLoginAndShowsTheFrame) {
    connection.PasswordPromptCame();
    // Hidden first, so that the click has something to change.
    view.passwordFrameShown = false;

    connection.DisconnectClick();

    // The click closes the socket before it changes the look. The close event further down works
    // the other way round, and it also moves the focus, which the click does not.
    EXPECT_THAT(log, ElementsAre("socket:Close", "status:Disconnected", "showPassword"));
    EXPECT_FALSE(connection.LoggedIn());
    EXPECT_TRUE(view.passwordFrameShown);
    EXPECT_EQ(view.focusCount, 0);
}

TEST_F(ConnectionTest, SendLineAddsOneLineFeedAndReportsOnlyFailures) {
    EXPECT_TRUE(connection.SendLine(Windows1252Text("pass word")));
    EXPECT_TRUE(connection.SendLine(Windows1252Text()));
    // A carriage return already in the text is kept, and the line feed is added after it. The byte
    // E9 goes out as it is, and empty text still sends a lone line feed.
    EXPECT_TRUE(connection.SendLine(Windows1252Text("caf\xE9\r")));
    EXPECT_THAT(socket.sent, ElementsAre("pass word\n", "\n", "caf\xE9\r\n"));
    EXPECT_EQ(view.status, "previous status");

    // The failure reaches the caller as false and the user through the status line, so a caller
    // need not show it again.
    socket.sendFailure = Failure{105, Windows1252Text("Not connected")};
    EXPECT_FALSE(connection.SendLine(Windows1252Text("x")));
    EXPECT_EQ(view.status, "Error 105 (Not connected)");
}

TEST_F(ConnectionTest, SendInputLineEmptiesAndFocusesTheInputOnSuccess) {
    for (const char* typed : {" hello all ", ""}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        log.clear();
        view.input = typed;

        connection.SendInputLine();

        // The box is emptied only after the socket has taken the line. "input:" is the logged
        // write of the empty text.
        EXPECT_THAT(log, ElementsAre("socket:SendData", "input:", "focus"));
        EXPECT_EQ(socket.sent.back(), std::string(typed) + "\n");
        EXPECT_EQ(view.input, "");
        EXPECT_EQ(view.status, "previous status");
    }
}

TEST_F(ConnectionTest, SendInputLineKeepsTheTextWhenTheSocketRefuses) {
    view.input = "/Chat 144";
    socket.sendFailure = Failure{105, Windows1252Text("Not connected")};

    connection.SendInputLine();

    // Neither the box nor the focus is touched after a refusal, so the typed line can be sent
    // again.
    EXPECT_THAT(log, ElementsAre("socket:SendData", "status:Error 105 (Not connected)"));
    EXPECT_EQ(view.input, "/Chat 144");
    EXPECT_EQ(view.focusCount, 0);
}

TEST_F(ConnectionTest, ConnectEventShowsTheConnectedLookThenTellsTheLogin) {
    LoggingPromptAnswerer answerer(log);
    // The connection reaches the login through this pointer, so it must point to a living object
    // when the event comes, or be null.
    events.answerer = &answerer;
    view.passwordFrameShown = true;

    connection.OnConnect();

    // The login is told last, when the view already shows the connected look.
    EXPECT_THAT(log, ElementsAre("status:Connected", "hidePassword", "focus", "startTimer",
                                 "answerer:OnConnected"));
    EXPECT_FALSE(view.passwordFrameShown);
    EXPECT_TRUE(view.alignmentTimerStarted);

    log.clear();
    // Without an answerer the view's four steps stay the same and the login step is skipped.
    events.answerer = nullptr;
    connection.OnConnect();
    EXPECT_THAT(log, ElementsAre("status:Connected", "hidePassword", "focus", "startTimer"));
}

TEST_F(ConnectionTest, CloseEventShowsTheDisconnectedLookAndClosesTheSocket) {
    connection.PasswordPromptCame();
    view.passwordFrameShown = false;

    connection.OnClose();

    // The socket is closed here too, although the other side has already gone. The login flag is
    // also cleared, as on a disconnect click.
    EXPECT_THAT(log, ElementsAre("status:Remote computer has disconnected", "showPassword",
                                 "socket:Close", "focus"));
    EXPECT_FALSE(connection.LoggedIn());
    EXPECT_TRUE(view.passwordFrameShown);
}

TEST_F(ConnectionTest, ErrorEventShowsTheErrorAndChangesNothingElse) {
    connection.PasswordPromptCame();
    view.passwordFrameShown = false;

    connection.OnError(10, Windows1252Text());

    // An empty description keeps its parentheses. An error alone does not end the session: the
    // login flag, the hidden frame and the socket stay as they were.
    EXPECT_THAT(log, ElementsAre("status:Error 10 ()", "focus"));
    EXPECT_TRUE(connection.LoggedIn());
    EXPECT_FALSE(view.passwordFrameShown);
    EXPECT_FALSE(socket.touched());
}

TEST_F(ConnectionTest, SendEventsShowProgressThenEmptyTheStatus) {
    view.status = "Connected";
    connection.OnSendProgress();
    connection.OnSendProgress();
    connection.OnSendComplete();
    // Repeated progress events are not merged; each sets the status and the focus again.
    // Completion leaves an empty status, not the "Connected" from before the send.
    EXPECT_THAT(log, ElementsAre("status:Sending...", "focus", "status:Sending...", "focus",
                                 "status:", "focus"));
    EXPECT_EQ(view.status, "");
}

TEST_F(ConnectionTest, DataArrivalWithoutAReadHandlerLeavesTheDataWaiting) {
    // With no read handler set, the event must not take the data, or it would be lost.
    socket.pendingData = "login: ";
    connection.OnDataArrival();
    EXPECT_EQ(socket.pendingData, "login: ");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ConnectionTest, DataArrivalGoesThroughTheReadHandler) {
    NoWatch watch;
    LoggingLineSink page(log);
    LoggingPromptAnswerer login(log);
    stand_ins::RecordingProgramExit exit;
    // The handler takes the data from the same socket fake the connection uses, then passes it to
    // the page and the login.
    ReadHandler chunks(socket, watch, page, login, state, messages, exit);
    events.chunks = &chunks;
    socket.pendingData = "Password: ";

    connection.OnDataArrival();

    // The page gets the text before the login may answer the prompt in it.
    EXPECT_THAT(log, ElementsAre("page:AppendLine", "answerer:AnswerPrompts"));
    EXPECT_EQ(socket.pendingData, ""); // taken
    EXPECT_EQ(exit.count, 0);
}

// The looks of the state table, walked through one session: connect, connected, login, the
// server's close, and a new connect without a disconnect click.
TEST_F(ConnectionTest, SessionWalksTheStateTable) {
    connection.ConnectClick();
    EXPECT_EQ(view.status, "Conection in progress");
    EXPECT_EQ(chat.clears, 1);

    connection.OnError(
        101, Windows1252Text("Connection refused")); // connecting: same look, the error shown
    EXPECT_EQ(view.status, "Error 101 (Connection refused)");
    // A failed connect never hid the frame; only the connect event does that.
    EXPECT_TRUE(view.passwordFrameShown);

    connection.ConnectClick();
    connection.OnConnect();
    EXPECT_EQ(view.status, "Connected");
    EXPECT_FALSE(view.passwordFrameShown);

    connection.PasswordPromptCame(); // the login saw the password prompt
    connection.OnClose();
    EXPECT_EQ(view.status, "Remote computer has disconnected");
    EXPECT_FALSE(connection.LoggedIn());
    EXPECT_TRUE(view.passwordFrameShown);
    // This close comes from the close event. Neither the connect clicks nor the error event closed
    // the socket.
    EXPECT_EQ(socket.closes, 1);

    connection.ConnectClick(); // no disconnect click needed
    EXPECT_EQ(socket.connects.size(), 3u);
    EXPECT_EQ(view.status, "Conection in progress");
    // One clear for each of the three connect clicks, the one after the error included.
    EXPECT_EQ(chat.clears, 3);

    connection.OnConnect();
    connection.DisconnectClick();
    EXPECT_EQ(view.status, "Disconnected");
    EXPECT_TRUE(view.passwordFrameShown);
    EXPECT_EQ(socket.closes, 2);
}

} // namespace
} // namespace velkor
