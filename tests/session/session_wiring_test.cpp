// The session's own wiring, without Qt: what each read reaches (the chat log, the watch's
// alert, the window's line tap, the chat page, the read listener, the login's answers, the link
// observer) and in which order, and a line tap that fails. Every part is the session's real
// one; only the ports are the recording stand-ins, each writing into one shared list of events.
#include "core/interfaces/chat_log_writer.h"
#include "core/interfaces/line_sink.h"
#include "core/interfaces/local_time.h"
#include "core/interfaces/read_listener.h"
#include "core/interfaces/watch_alert.h"
#include "display/page_view.h"
#include "session/link_observer.h"
#include "session/session.h"
#include "stand_ins/recording_socket.h"
#include "stand_ins/session_stand_ins.h"
#include "support/case_names.h"
#include "support/expected_html.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velkor {
namespace {

using Events = std::vector<std::string>;

class LoggedChatLog final : public ChatLogWriter {
public:
    explicit LoggedChatLog(Events& events) : events_(events) {}
    void Write(const LogLine& line) override { events_.push_back("log " + line.text); }

private:
    Events& events_;
};

class FixedClock final : public Clock {
public:
    LocalTime Now() const override { return {2027, 1, 3, 18, 35, 7}; }
};

// The window's line tap; answers each line with `answer`.
class LoggedTap final : public LineSink {
public:
    explicit LoggedTap(Events& events) : events_(events) {}
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        events_.push_back("tap " + lineHtml);
        return answer;
    }
    std::optional<Failure> answer;

private:
    Events& events_;
};

// The chat view: each append, as the pieces' HTML.
class LoggedPageView final : public PageView {
public:
    explicit LoggedPageView(Events& events) : events_(events) {}
    void Navigate(const std::filesystem::path&, LoadedHandler loaded) override { loaded(""); }
    void ShowDocument(const std::string&) override {}
    std::optional<ViewFailure> Clear() override { return std::nullopt; }
    std::optional<ViewFailure> Append(const std::vector<PagePiece>& pieces, bool) override {
        std::string html;
        for (const PagePiece& piece : pieces) {
            html += piece.html;
        }
        events_.push_back("page " + html);
        return std::nullopt;
    }
    void Cut(const PageCut&) override {}
    void ScrollTo(long, long) override {}

private:
    Events& events_;
};

class LoggedReads final : public ReadListener {
public:
    explicit LoggedReads(Events& events) : events_(events) {}
    void ReadShown(const std::string& read) override { events_.push_back("read " + read); }

private:
    Events& events_;
};

class LoggedAlert final : public WatchAlert {
public:
    explicit LoggedAlert(Events& events) : events_(events) {}
    void WatchHit(const std::string& sender, const std::string& line) override {
        events_.push_back("alert " + sender + "|" + line);
    }

private:
    Events& events_;
};

class LoggedLink final : public LinkObserver {
public:
    explicit LoggedLink(Events& events) : events_(events) {}
    void LinkUp(const Windows1252Text& host) override { events_.push_back("up " + host.Bytes()); }
    void LinkOnChat(const Windows1252Text& callsign) override {
        events_.push_back("logged in " + callsign.Bytes());
    }
    void LinkDown() override { events_.push_back("down"); }
    void LinkLost(const Windows1252Text& status) override {
        events_.push_back("lost " + status.Bytes());
    }

private:
    Events& events_;
};

// A session over recording ports that all write into `events`; the socket's sends as
// "socket:SendData" there, their bytes in socket.sent. The chat log is on, the line hold
// ticks when the test says so, and the watch looks for "EME" with its sound box ticked.
class SessionWiringTest : public ::testing::Test {
protected:
    SessionWiringTest() {
        standIns.controls.callsign = "Q1TST";
        standIns.controls.password = "s3cret";
        standIns.controls.watchSlots[0].text = Windows1252Text("EME");
        standIns.controls.sound = true;
        session.UseFormat("", "", "");
    }

    SessionPorts Ports() {
        SessionPorts ports = standIns.Ports(socket, folder.path());
        ports.chatLog.emplace(ChatLog{chatLog, clock});
        ports.clock = &clock;
        return ports;
    }
    SessionWindow Window() {
        SessionWindow window{pageView, standIns.controls, standIns.controls, standIns.repaint};
        window.alert = &alert;
        window.lineTap = &tap;
        window.link = &link;
        window.reads = &reads;
        return window;
    }

    // The server sends these bytes, as one read; the events it caused.
    Events Receive(const std::string& bytes) {
        events.clear();
        socket.pendingData = bytes;
        socket.events()->OnDataArrival();
        return events;
    }

    Events events;
    test::TempFolder folder;
    stand_ins::SessionStandIns standIns;
    stand_ins::RecordingSocket socket{&events};
    FixedClock clock;
    LoggedChatLog chatLog{events};
    LoggedPageView pageView{events};
    LoggedTap tap{events};
    LoggedReads reads{events};
    LoggedAlert alert{events};
    LoggedLink link{events};
    Session session{Ports(), Window()};
};

using test::ChatLineHtml;
const std::string& kBlack = test::kBlackFont;
const std::string& kBlue = test::kBlueFont;
const std::string& kRed = test::kRedFont;
const std::string& kEnd = test::kFontEnd;

// One connection's login, read by read: the chat log has each read's lines before anything is
// shown of them, the tap sees each line just before the page does, the read listener hears of
// it after, a prompt without its line end is shown before its answer goes out (and logged
// before the answer), the password is never logged, and the link is logged in, and the
// stations asked for, only once the first line of traffic is on the page.
TEST_F(SessionWiringTest, EachReadReachesTheLogThePageTheListenerAndTheLoginInThatOrder) {
    socket.events()->OnConnect();
    EXPECT_EQ(events, (Events{"log 18:35:07 *** Connected", "up "}));

    EXPECT_EQ(Receive("Welcome\r\nlogin: "),
              (Events{"log 18:35:07 Welcome", "tap " + kBlack + "Welcome<br>" + kEnd,
                      "page " + test::kOpening + kBlack + "Welcome<br>" + kEnd + kEnd + "</p>",
                      "read Welcome\r\n", "tap " + kBlack + "login: " + kEnd,
                      "page " + kBlack + "login: " + kEnd, "read login: ", "socket:SendData",
                      "log 18:35:07 login: ", "log 18:35:07 >> Q1TST"}));
    EXPECT_EQ(Receive("Password: "),
              (Events{"tap " + kBlack + "Password: " + kEnd, "page " + kBlack + "Password: " + kEnd,
                      "socket:SendData",
                      "log 18:35:07 Password: ", "log 18:35:07 >> (password not logged)"}));
    // The watch's hit is told while the line is formatted, before the line is shown.
    const std::string hitLine =
        kBlack + "<br>" + kEnd +
        ChatLineHtml("1835", "G4XQJ Nigel", kRed + "EME" + kEnd + " tonight<br>") + kEnd;
    EXPECT_EQ(Receive("\r\n1835 G4XQJ Nigel> EME tonight\r\n"),
              (Events{"log 18:35:07 1835 G4XQJ Nigel> EME tonight", "alert G4XQJ Nigel|EME tonight",
                      "tap " + hitLine, "page " + hitLine, "read 1835 G4XQJ Nigel> EME tonight\r\n",
                      "log 18:35:07 *** Logged in as Q1TST", "logged in Q1TST", "socket:SendData",
                      "log 18:35:07 >> /SHOW USER"}));
    EXPECT_EQ(socket.sent, (std::vector<std::string>{"Q1TST\n", "s3cret\n", "/SHOW USER\n"}));
    EXPECT_EQ(standIns.sound.played.size(), 1u);
}

// A logged-in link that the server closes in the middle of a line: the waiting piece is shown
// and logged first, then the link is down, then its own line comes after the piece, on a line
// of its own, and the window hears of the loss last.
TEST_F(SessionWiringTest, AClosedLinkShowsTheWaitingPieceThenItsOwnLine) {
    socket.events()->OnConnect();
    for (const char* read :
         {"login: ", "Password: ", "\r\n1835 G4XQJ Nigel> hi\r\n1836 OZ1XQV Be"}) {
        Receive(read);
    }
    events.clear();
    socket.events()->OnClose();
    const std::string lostLine = "<br>" + kBlue + "18:35:07" + kEnd + " " + kRed +
                                 "*** Link lost: Remote computer has disconnected" + kEnd + "<br>";
    // The log keeps its lines whole: the mark of the login waited for the end of the piece.
    EXPECT_EQ(
        events,
        (Events{"socket:Close", "log 18:35:07 1836 OZ1XQV Be",
                "log 18:35:07 *** Logged in as Q1TST", "tap " + kBlack + "1836 OZ1XQV Be" + kEnd,
                "page " + kBlack + "1836 OZ1XQV Be" + kEnd, "read 1836 OZ1XQV Be", "down",
                "log 18:35:07 *** Link lost: Remote computer has disconnected", "tap " + lostLine,
                "page " + lostLine, "lost Remote computer has disconnected"}));
}

// The tap only looks: a tap that fails loses no line of the page and stops nothing, neither
// the read it failed in nor the reads after it, a piece let go by the hold included.
TEST_F(SessionWiringTest, ATapThatFailsLosesNoLineAndStopsNothing) {
    tap.answer = Failure{5, Windows1252Text("the tap is full")};
    socket.events()->OnConnect();
    Receive("1835 G4XQJ Nigel> one\r\n");
    Receive("1836 G4XQJ Nigel> two\r\n1837 OZ1XQV Bent> thr");
    standIns.lineHold.Tick();
    Receive("ee\r\n");

    EXPECT_EQ(session.PageText(), test::kOpening + ChatLineHtml("1835", "G4XQJ Nigel", "one<br>") +
                                      kEnd + ChatLineHtml("1836", "G4XQJ Nigel", "two<br>") + kEnd +
                                      ChatLineHtml("1837", "OZ1XQV Bent", "thr") + kEnd + kBlack +
                                      "ee<br>" + kEnd + kEnd + "</p>");
    EXPECT_TRUE(standIns.messages.shown.empty());
    EXPECT_EQ(standIns.exit.count, 0);
}

// A read that comes while the connect click's ClearChat waits for the page file (the window's
// events run inside that wait): before the page has loaded, or after the load and before the
// clear. Either way it waits in the socket and is shown once the page is empty, once.
struct ReadDuringClearCase {
    const char* name;
    bool readBeforeTheLoad;
};

class ReadDuringClearChat : public ::testing::TestWithParam<ReadDuringClearCase> {};

const ReadDuringClearCase kReadDuringClearChat[] = {
    {.name = "BeforeThePageLoads", .readBeforeTheLoad = true},
    {.name = "AfterTheLoadBeforeTheClear", .readBeforeTheLoad = false},
};

TEST_P(ReadDuringClearChat, IsShownOnceAfterTheClear) {
    test::TempFolder folder;
    stand_ins::SessionStandIns standIns;
    standIns.controls.callsign = "Q1TST";
    standIns.controls.password = "s3cret";
    Session session(standIns.Ports(standIns.socket, folder.path()), standIns.Window());
    session.UseFormat("", "", "");
    standIns.socket.events()->OnConnect();
    const auto read = [&] {
        standIns.socket.pendingData = "1835 G4XQJ Nigel> one\r\n";
        standIns.socket.events()->OnDataArrival();
    };
    if (GetParam().readBeforeTheLoad) {
        standIns.events.Post(read);
        session.LoadPageFile();
    } else {
        session.LoadPageFile();
        standIns.events.Post(read);
    }
    session.Connect(); // the click, which waits for the page file

    EXPECT_EQ(session.PageText(), test::kOpening + ChatLineHtml("1835", "G4XQJ Nigel", "one<br>") +
                                      kEnd + kEnd + "</p>");
    EXPECT_TRUE(standIns.messages.shown.empty());
    EXPECT_EQ(standIns.exit.count, 0);
}

INSTANTIATE_TEST_SUITE_P(SessionWiring, ReadDuringClearChat,
                         ::testing::ValuesIn(kReadDuringClearChat),
                         test::CaseNames([](const ReadDuringClearCase& c) { return c.name; }));

} // namespace
} // namespace velkor
