// Following the link and getting back on: what counts as a lost link, the countdown as a table
// of ticks before each attempt, the stop at a login that the server refuses, the close that
// the user asked for, the silent server, and the user's own clicks.
#include "connection/reconnect_backoff.h"
#include "connection/reconnector.h"
#include "support/case_names.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a Reconnector without sockets or real time: the tests report link events to it, move its
// countdown with a hand-driven ticker, and read what it did from a recording LinkActions. A
// typical path is LogIn, then Ended, which starts the ticker; enough ticks lead to ConnectAgain,
// and the test then plays the outcome of that attempt through Connected, Ended or ConnectFailed.
// Recorded texts and counts pile up for the whole test, so tests that loop compare the last entry
// or a count taken beforehand.
class TickByHand final : public SecondTicker {
public:
    void Start(std::function<void()> tick) override {
        tick_ = std::move(tick);
        running = true;
        ++starts;
    }
    void Stop() override { running = false; }
    // One second passes; nothing happens while stopped.
    void Tick() {
        if (running) {
            // A copy: the tick may start the ticker again.
            const auto tick = tick_;
            tick();
        }
    }

    bool running = false;
    int starts = 0;

private:
    std::function<void()> tick_;
};

class RecordingLinkActions final : public LinkActions {
public:
    void SetStatus(const Windows1252Text& text) override { statuses.push_back(text.Bytes()); }
    bool ConnectAgain() override {
        ++attempts;
        if (onAttempt) {
            onAttempt();
        }
        return loginGiven;
    }
    void Mark(const std::string& text) override { marks.push_back(text); }
    void LinkLost(const Windows1252Text& status) override { lost.push_back(status.Bytes()); }

    std::vector<std::string> statuses, marks, lost;
    int attempts = 0;
    bool loginGiven = true;
    std::function<void()> onAttempt;
};

class ReconnectorTest : public ::testing::Test {
protected:
    void LogIn() {
        reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
        reconnector.DataHandled(kPrompts);
        reconnector.DataHandled(kOnChat); // the first chat line
    }
    // The seconds pass while the link holds.
    void Hold(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ticker.Tick();
        }
    }
    static constexpr LoginProgress kPrompts{false, false, true};
    static constexpr LoginProgress kOnChat{true, false, true};
    static constexpr LoginProgress kRefused{false, true, true};
    // Ticks until an attempt is made; the number of ticks it took (or -1 after 1000).
    int TicksToNextAttempt() {
        const int before = actions.attempts;
        for (int ticks = 1; ticks <= 1000; ++ticks) {
            ticker.Tick();
            if (actions.attempts != before) {
                return ticks;
            }
        }
        return -1;
    }

    RecordingLinkActions actions;
    TickByHand ticker;
    Reconnector reconnector{actions, &ticker, true};
};

TEST(ReconnectBackoff, DelaysGrowToAMinuteAndStayThere) {
    // The delay doubles from 5 up to 40, where doubling again would give 80 and the limit of 60
    // applies. A negative attempt counts as 0, and a large one such as 100 must not overflow on
    // the way.
    const std::vector<std::pair<int, int>> cases = {{-1, 5}, {0, 5},  {1, 10}, {2, 20},
                                                    {3, 40}, {4, 60}, {5, 60}, {100, 60}};
    for (const auto& [attempt, seconds] : cases) {
        EXPECT_EQ(ReconnectDelaySeconds(attempt), seconds) << attempt;
    }
}

TEST_F(ReconnectorTest, ALostLinkCountsDownToEachAttemptAsLongAsTheAttemptsFail) {
    LogIn();
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    EXPECT_THAT(actions.lost, ElementsAre("Remote computer has disconnected"));
    EXPECT_EQ(actions.statuses.back(), "Reconnecting in 5 s");

    // Each attempt fails a different way: refused later, refused at once, ended by an error.
    std::vector<int> waits;
    for (int attempt = 0; attempt < 7; ++attempt) {
        waits.push_back(TicksToNextAttempt());
        EXPECT_EQ(reconnector.Phase(), LinkPhase::Attempting);
        if (attempt % 2 == 0) {
            reconnector.Ended(Windows1252Text("Error 101 (Connection refused)"));
        } else {
            reconnector.ConnectFailed(Windows1252Text("Error 106 (Already connected)"));
        }
    }
    EXPECT_THAT(waits, ElementsAre(5, 10, 20, 40, 60, 60, 60));
    EXPECT_EQ(actions.lost.size(), 1u); // a failed attempt is no lost link
}

TEST_F(ReconnectorTest, TheStatusLineCountsTheSecondsDown) {
    LogIn();
    reconnector.Ended(Windows1252Text("Error 104 (Network unreachable)"));
    for (int i = 0; i < 4; ++i) {
        ticker.Tick();
    }
    EXPECT_THAT(actions.statuses,
                ElementsAre("Reconnecting in 5 s", "Reconnecting in 4 s", "Reconnecting in 3 s",
                            "Reconnecting in 2 s", "Reconnecting in 1 s"));
    EXPECT_EQ(reconnector.SecondsLeft(), 1);
}

TEST_F(ReconnectorTest, LoggingInAgainStartsTheNextLossFromFiveSeconds) {
    LogIn();
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    ASSERT_EQ(TicksToNextAttempt(), 5);
    reconnector.Ended(Windows1252Text("Error 101 (Connection refused)"));
    ASSERT_EQ(TicksToNextAttempt(), 10);
    LogIn();
    EXPECT_EQ(reconnector.Phase(), LinkPhase::OnChat);
    Hold(kLinkHeldSeconds); // a link that held for a minute is back for good
    EXPECT_FALSE(ticker.running);
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    EXPECT_EQ(TicksToNextAttempt(), 5);
    EXPECT_EQ(actions.lost.size(), 2u);
}

TEST_F(ReconnectorTest, AnAttemptWhoseLoginTheServerRefusedStops) {
    for (const std::string end : {"Remote computer has disconnected", "Error 108 (x)"}) {
        LogIn();
        reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
        ASSERT_EQ(TicksToNextAttempt(), 5);
        reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
        reconnector.DataHandled(kPrompts);
        reconnector.DataHandled(kRefused); // "Login incorrect." and the prompt again
        reconnector.Ended(Windows1252Text(end));

        EXPECT_EQ(actions.statuses.back(),
                  "Reconnecting stopped: the server refused the login (" + end + ")");
        EXPECT_EQ(reconnector.Phase(), LinkPhase::Idle);
        EXPECT_FALSE(ticker.running);
        const int attempts = actions.attempts;
        for (int i = 0; i < 200; ++i) {
            ticker.Tick();
        }
        EXPECT_EQ(actions.attempts, attempts);
        ASSERT_GE(actions.marks.size(), 2u);
        EXPECT_EQ(actions.marks[actions.marks.size() - 2], "Link ended during the login: " + end);
        EXPECT_EQ(actions.marks.back(),
                  "Reconnecting stopped: the server refused the login (" + end + ")");
    }
}

// What each kind of server makes of the reconnecting: the ticks before each attempt, how each
// attempt ends, and whether the reconnecting goes on at the end.
struct ReconnectServerCase {
    const char* name;
    // How each attempt goes: 'c' refused at once (no connection), 'f' connected and closed
    // before any prompt (a full server), 'p' closed after the prompts, 'r' the login refused,
    // 'd' logged in and dropped at once, 'h' logged in, held a minute, then dropped.
    std::string attempts;
    std::vector<int> waits; // ticks before each attempt
    bool goesOn;            // still counting down after the last
};

class ReconnectTable : public ReconnectorTest,
                       public ::testing::WithParamInterface<ReconnectServerCase> {};

TEST_P(ReconnectTable, WaitsAndStopsAsTheServerAnswers) {
    const ReconnectServerCase& c = GetParam();
    LogIn();
    Hold(kLinkHeldSeconds);
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    std::vector<int> waits;
    for (char attempt : c.attempts) {
        waits.push_back(TicksToNextAttempt());
        ASSERT_EQ(reconnector.Phase(), LinkPhase::Attempting) << waits.size();
        if (attempt == 'c') {
            reconnector.Ended(Windows1252Text("Error 10061 (Connection refused)"));
            continue;
        }
        reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
        if (attempt == 'f') {
            reconnector.DataHandled({}); // "Too many users, please try again later."
        } else if (attempt == 'p') {
            reconnector.DataHandled(kPrompts);
        } else if (attempt == 'r') {
            reconnector.DataHandled(kPrompts);
            reconnector.DataHandled(kRefused);
        } else {
            reconnector.DataHandled(kPrompts);
            reconnector.DataHandled(kOnChat);
            Hold(attempt == 'h' ? kLinkHeldSeconds : 3);
        }
        reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    }
    EXPECT_EQ(waits, c.waits);
    EXPECT_EQ(reconnector.Phase() == LinkPhase::Waiting, c.goesOn);
    EXPECT_EQ(ticker.running, c.goesOn);
}

const ReconnectServerCase kReconnectServers[] = {
    {.name = "full for one try, then back", .attempts = "fd", .waits = {5, 10}, .goesOn = true},
    {.name = "full again and again: the waits grow as for a refused connect",
     .attempts = "ffffff",
     .waits = {5, 10, 20, 40, 60, 60},
     .goesOn = true},
    {.name = "closed during the login without refusing it",
     .attempts = "pc",
     .waits = {5, 10},
     .goesOn = true},
    {.name = "drops right after each login: the waits grow",
     .attempts = "dddddd",
     .waits = {5, 10, 20, 40, 60, 60},
     .goesOn = true},
    {.name = "a link that held a minute starts again from 5 s",
     .attempts = "ddh",
     .waits = {5, 10, 20},
     .goesOn = true},
    {.name = "held, then dropped at once: the count begins again",
     .attempts = "dhdd",
     .waits = {5, 10, 5, 10},
     .goesOn = true},
    {.name = "the login refused: stop", .attempts = "r", .waits = {5}, .goesOn = false},
    {.name = "refused after failures: stop",
     .attempts = "cfr",
     .waits = {5, 10, 20},
     .goesOn = false},
};
INSTANTIATE_TEST_SUITE_P(Servers, ReconnectTable, ::testing::ValuesIn(kReconnectServers),
                         test::CaseNames(&ReconnectServerCase::name));

TEST_F(ReconnectorTest, AQuitThatTheUserSentIsNoLostLink) {
    for (const bool onChat : {true, false}) {
        reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
        reconnector.DataHandled(onChat ? kOnChat : kPrompts);
        reconnector.QuitSent();
        reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
        EXPECT_THAT(actions.lost, IsEmpty());
        EXPECT_EQ(actions.marks.back(), "Disconnected (Quit)");
        EXPECT_EQ(reconnector.Phase(), LinkPhase::Idle);
        EXPECT_FALSE(ticker.running);
        EXPECT_EQ(TicksToNextAttempt(), -1);
    }
    // The next connection's end is a lost link again.
    LogIn();
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    EXPECT_EQ(actions.lost.size(), 1u);
    EXPECT_EQ(reconnector.Phase(), LinkPhase::Waiting);
}

TEST_F(ReconnectorTest, ASilentServerIsToldOnceAfterThirtySeconds) {
    for (const bool prompt : {false, true}) {
        actions.statuses.clear();
        reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
        reconnector.DataHandled(prompt ? kPrompts : LoginProgress{});
        Hold(kNoPromptSeconds - 1);
        EXPECT_THAT(actions.statuses, IsEmpty());
        Hold(100);
        if (prompt) {
            EXPECT_THAT(actions.statuses, IsEmpty());
        } else {
            EXPECT_THAT(actions.statuses, ElementsAre("No login prompt from the server yet"));
        }
        EXPECT_FALSE(ticker.running);
        reconnector.ClosedByUser();
    }
    // Also with reconnecting off.
    RecordingLinkActions off;
    Reconnector withOff(off, &ticker, false);
    withOff.Connected("h:1", Windows1252Text("PA0ABC"));
    Hold(kNoPromptSeconds);
    EXPECT_THAT(off.statuses, ElementsAre("No login prompt from the server yet"));
}

TEST_F(ReconnectorTest, OnlyALinkThatHadLoggedInIsLost) {
    // The user's own connection, closed during its login: the ordinary close, nothing more.
    reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
    reconnector.DataHandled(kPrompts);
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    // The user's own connect refused; an error with no connection at all.
    reconnector.Ended(Windows1252Text("Error 101 (Connection refused)"));
    reconnector.ConnectFailed(Windows1252Text("Error 6 (Overflow)"));
    EXPECT_THAT(actions.lost, IsEmpty());
    EXPECT_THAT(actions.statuses, IsEmpty());
    EXPECT_FALSE(ticker.running); // it waited for the prompts only
    EXPECT_EQ(TicksToNextAttempt(), -1);
    EXPECT_EQ(reconnector.Phase(), LinkPhase::Idle);
}

TEST_F(ReconnectorTest, ConnectOrDisconnectClicksEndTheCountdown) {
    for (bool disconnect : {false, true}) {
        LogIn();
        reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
        ticker.Tick();
        if (disconnect) {
            reconnector.ClosedByUser();
            EXPECT_EQ(actions.marks.back(), "Disconnected");
        } else {
            reconnector.ConnectClicked();
        }
        EXPECT_FALSE(ticker.running);
        EXPECT_EQ(reconnector.Phase(), LinkPhase::Idle);
        const int attempts = actions.attempts;
        for (int i = 0; i < 100; ++i) {
            ticker.Tick();
        }
        EXPECT_EQ(actions.attempts, attempts);
    }
    // A click on Connect while on the chat leaves the link as it is: the socket refuses it.
    LogIn();
    reconnector.ConnectClicked();
    EXPECT_EQ(reconnector.Phase(), LinkPhase::OnChat);
}

TEST_F(ReconnectorTest, AnAttemptWithoutCallsignOrPasswordStops) {
    LogIn();
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    actions.loginGiven = false;
    ASSERT_EQ(TicksToNextAttempt(), 5);
    EXPECT_EQ(actions.statuses.back(),
              "Reconnecting stopped: enter your callsign and password, then click Connect");
    EXPECT_FALSE(ticker.running);
    EXPECT_EQ(reconnector.Phase(), LinkPhase::Idle);
}

TEST_F(ReconnectorTest, AnAttemptThatFailsInsideItsConnectWaitsForTheNext) {
    LogIn();
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    // The port text overflows: the connect path's failure step runs inside the attempt.
    actions.onAttempt = [this] {
        reconnector.ConnectFailed(Windows1252Text("Error 6 (Overflow)"));
    };
    ASSERT_EQ(TicksToNextAttempt(), 5);
    EXPECT_EQ(reconnector.Phase(), LinkPhase::Waiting);
    EXPECT_EQ(actions.statuses.back(), "Reconnecting in 10 s");
    EXPECT_EQ(TicksToNextAttempt(), 10);
}

TEST_F(ReconnectorTest, ReconnectOffOrNoTickerShowsTheLossOnly) {
    RecordingLinkActions off;
    Reconnector withOff(off, &ticker, false);
    Reconnector withoutTicker(off, nullptr, true);
    for (Reconnector* r : {&withOff, &withoutTicker}) {
        r->Connected("h:1", Windows1252Text("PA0ABC"));
        r->DataHandled(kOnChat);
        r->Ended(Windows1252Text("Remote computer has disconnected"));
        EXPECT_EQ(r->Phase(), LinkPhase::Idle);
        r->ClosedByUser();
    }
    EXPECT_EQ(off.lost.size(), 2u);
    EXPECT_THAT(off.statuses, IsEmpty());
    EXPECT_FALSE(ticker.running); // it waited for the prompts only
    EXPECT_EQ(TicksToNextAttempt(), -1);
}

TEST_F(ReconnectorTest, TheChatLogHearsEveryStepOfTheLink) {
    LogIn();
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    TicksToNextAttempt();
    reconnector.Ended(Windows1252Text("Error 101 (Connection refused)"));
    TicksToNextAttempt();
    LogIn();
    reconnector.ClosedByUser();
    reconnector.ClosedByUser(); // already closed: nothing more
    EXPECT_THAT(actions.marks,
                ElementsAre("Connected to chat.example.org:23", "Logged in as PA0ABC",
                            "Link lost: Remote computer has disconnected", "Reconnecting in 5 s",
                            "Connection failed: Error 101 (Connection refused)",
                            "Reconnecting in 10 s", "Connected to chat.example.org:23",
                            "Logged in as PA0ABC", "Disconnected"));
}

} // namespace
} // namespace velkor
