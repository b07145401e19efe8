// Following the link and getting back on: what counts as a lost link, the countdown as a table
// of ticks before each attempt, the stop at a login that fails, and the user's own clicks.
#include "connection/reconnect_backoff.h"
#include "connection/reconnector.h"
#include "stand_ins/manual_ticker.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TickByHand = stand_ins::ManualTicker; // one second passes at each Tick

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
        reconnector.DataHandled(true);  // the prompts
        reconnector.DataHandled(false); // the first chat line
    }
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
    EXPECT_FALSE(ticker.Running());
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    EXPECT_EQ(TicksToNextAttempt(), 5);
    EXPECT_EQ(actions.lost.size(), 2u);
}

TEST_F(ReconnectorTest, ALinkThatEndsDuringTheLoginOfAnAttemptStopsAtOnce) {
    for (const std::string end : {"Remote computer has disconnected", "Error 108 (x)"}) {
        LogIn();
        reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
        ASSERT_EQ(TicksToNextAttempt(), 5);
        reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
        reconnector.DataHandled(true); // "Login incorrect. Too many attempts, goodbye."
        reconnector.Ended(Windows1252Text(end));

        EXPECT_EQ(actions.statuses.back(),
                  "Reconnecting stopped: the link ended during the login (" + end + ")");
        EXPECT_EQ(reconnector.Phase(), LinkPhase::Idle);
        EXPECT_FALSE(ticker.Running());
        const int attempts = actions.attempts;
        for (int i = 0; i < 200; ++i) {
            ticker.Tick();
        }
        EXPECT_EQ(actions.attempts, attempts);
        EXPECT_EQ(actions.marks.back(), "Link ended during the login: " + end);
    }
}

TEST_F(ReconnectorTest, OnlyALinkThatHadLoggedInIsLost) {
    // The user's own connection, closed during its login: the ordinary close, nothing more.
    reconnector.Connected("chat.example.org:23", Windows1252Text("PA0ABC"));
    reconnector.DataHandled(true);
    reconnector.Ended(Windows1252Text("Remote computer has disconnected"));
    // The user's own connect refused; an error with no connection at all.
    reconnector.Ended(Windows1252Text("Error 101 (Connection refused)"));
    reconnector.ConnectFailed(Windows1252Text("Error 6 (Overflow)"));
    EXPECT_THAT(actions.lost, IsEmpty());
    EXPECT_THAT(actions.statuses, IsEmpty());
    EXPECT_EQ(ticker.starts, 0);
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
        EXPECT_FALSE(ticker.Running());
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
    EXPECT_FALSE(ticker.Running());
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
        r->DataHandled(false);
        r->Ended(Windows1252Text("Remote computer has disconnected"));
        EXPECT_EQ(r->Phase(), LinkPhase::Idle);
        r->ClosedByUser();
    }
    EXPECT_EQ(off.lost.size(), 2u);
    EXPECT_THAT(off.statuses, IsEmpty());
    EXPECT_EQ(ticker.starts, 0);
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
                            "Link lost: Remote computer has disconnected",
                            "Connection failed: Error 101 (Connection refused)",
                            "Connected to chat.example.org:23", "Logged in as PA0ABC",
                            "Disconnected"));
}

} // namespace
} // namespace velkor
