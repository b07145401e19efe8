/*
 * Runs a state machine on phase_: connection events and clicks move it, and the one ticker means
 * something different in each phase, so Tick looks at phase_ to know what it counts. A lost link
 * or failed attempt goes through WaitForNextAttempt to a countdown, from there through Tick to
 * ConnectAgain, and back in through Connected, Ended or ConnectFailed. attempt_ carries over
 * between these rounds and sets the length of the next wait.
 */
#include "connection/reconnector.h"

#include "connection/reconnect_backoff.h"
#include "connection/status_texts.h"

namespace velkor {

Windows1252Text ReconnectingStatus(int seconds) {
    return Windows1252Text("Reconnecting in " + std::to_string(seconds) + " s");
}

// Without a ticker reconnect_ is false whatever was asked, since a countdown could never run down.
Reconnector::Reconnector(LinkActions& actions, SecondTicker* ticker, bool reconnect)
    : actions_(actions), ticker_(ticker), reconnect_(reconnect && ticker != nullptr) {}

void Reconnector::StartTicking() {
    if (ticker_ != nullptr) {
        ticker_->Start([this] { Tick(); });
    }
}

void Reconnector::StopTicking() {
    if (ticker_ != nullptr) {
        ticker_->Stop();
    }
}

void Reconnector::ConnectClicked() {
    // A link that is logging in or on the chat keeps its phase, so its end is still followed.
    if (phase_ == LinkPhase::Waiting || phase_ == LinkPhase::Attempting) {
        StopTicking();
        phase_ = LinkPhase::Idle;
    }
}

void Reconnector::ClosedByUser() {
    if (phase_ != LinkPhase::Idle) {
        actions_.Mark("Disconnected");
    }
    StopTicking();
    phase_ = LinkPhase::Idle;
}

void Reconnector::QuitSent() {
    quit_ = true;
}

void Reconnector::Connected(const std::string& target, const Windows1252Text& callsign) {
    // Read before phase_ is overwritten: Attempting is the sole sign that this link is our own.
    byReconnect_ = phase_ == LinkPhase::Attempting;
    phase_ = LinkPhase::LoggingIn;
    callsign_ = callsign;
    login_ = {};
    quit_ = false;
    secondsUp_ = 0;
    actions_.Mark(target.empty() ? std::string("Connected") : "Connected to " + target);
    StartTicking(); // the wait for the server's first prompt
}

void Reconnector::DataHandled(const LoginProgress& login) {
    if (phase_ != LinkPhase::LoggingIn) {
        return;
    }
    // Kept even before the chat begins: Ended reads refused and Tick reads promptCame from it.
    login_ = login;
    if (!login.onChat) {
        return;
    }
    phase_ = LinkPhase::OnChat;
    secondsUp_ = 0;
    actions_.Mark("Logged in as " + callsign_.Bytes());
    StartTicking(); // the minute that the link must hold
}

void Reconnector::Ended(const Windows1252Text& status) {
    if (quit_ && (phase_ == LinkPhase::LoggingIn || phase_ == LinkPhase::OnChat)) {
        // The server did what the user asked: nothing was lost.
        quit_ = false;
        phase_ = LinkPhase::Idle;
        StopTicking();
        actions_.Mark("Disconnected (Quit)");
        return;
    }
    switch (phase_) {
    case LinkPhase::OnChat: {
        // Tick stops counting at 60, so a link up for hours still passes this test.
        const bool held = secondsUp_ >= kLinkHeldSeconds;
        phase_ = LinkPhase::Idle;
        StopTicking();
        actions_.Mark("Link lost: " + status.Bytes());
        actions_.LinkLost(status);
        if (reconnect_) {
            // A link of our own that fell again within a minute was no success.
            if (held || !byReconnect_) {
                attempt_ = 0;
            } else {
                // With attempt_ at 2 (a 20 s wait), a link that falls after 40 s makes it 3, so
                // the next wait is 40 s.
                ++attempt_;
            }
            WaitForNextAttempt();
        }
        break;
    }
    case LinkPhase::LoggingIn:
        phase_ = LinkPhase::Idle;
        StopTicking();
        actions_.Mark("Link ended during the login: " + status.Bytes());
        if (byReconnect_ && reconnect_) {
            if (login_.refused) {
                // The server would not have us (a wrong password, most likely): trying again
                // would only send the same answers again.
                Stop(Windows1252Text("Reconnecting stopped: the server refused the login (" +
                                     status.Bytes() + ")"));
            } else {
                // A server that is full, or restarting: as a failed connect.
                ++attempt_;
                WaitForNextAttempt();
            }
        }
        break;
    case LinkPhase::Attempting:
        ConnectFailed(status);
        break;
    // A late event after the user's close, or during a countdown, changes nothing.
    case LinkPhase::Idle:
    case LinkPhase::Waiting:
        break;
    }
}

void Reconnector::ConnectFailed(const Windows1252Text& status) {
    if (phase_ != LinkPhase::Attempting) {
        return; // the user's own click: the status line says it all
    }
    actions_.Mark("Connection failed: " + status.Bytes());
    ++attempt_;
    WaitForNextAttempt();
}

void Reconnector::WaitForNextAttempt() {
    phase_ = LinkPhase::Waiting;
    secondsLeft_ = ReconnectDelaySeconds(attempt_);
    const Windows1252Text status = ReconnectingStatus(secondsLeft_);
    actions_.Mark(status.Bytes());
    actions_.SetStatus(status);
    StartTicking();
}

void Reconnector::Tick() {
    switch (phase_) {
    case LinkPhase::Waiting:
        break;
    case LinkPhase::LoggingIn:
        // The count ends at 30 even when a prompt has come, so the notice shows at most once per
        // connection.
        if (++secondsUp_ >= kNoPromptSeconds) {
            StopTicking();
            if (!login_.promptCame) {
                actions_.SetStatus(Windows1252Text(status_text::kNoLoginPrompt));
            }
        }
        return;
    case LinkPhase::OnChat:
        if (++secondsUp_ >= kLinkHeldSeconds) {
            StopTicking();
        }
        return;
    case LinkPhase::Idle:
    case LinkPhase::Attempting:
        StopTicking();
        return;
    }
    // From 5, the status line shows 4, 3, 2 and 1, and the fifth tick connects.
    if (--secondsLeft_ > 0) {
        actions_.SetStatus(ReconnectingStatus(secondsLeft_));
        return;
    }
    StopTicking();
    // Set first: a connect that fails at once comes back through ConnectFailed.
    phase_ = LinkPhase::Attempting;
    // After true, phase_ is left alone: it may already be Waiting again.
    if (!actions_.ConnectAgain()) {
        Stop(Windows1252Text(
            "Reconnecting stopped: enter your callsign and password, then click Connect"));
    }
}

void Reconnector::Stop(const Windows1252Text& status) {
    StopTicking();
    phase_ = LinkPhase::Idle;
    // A later countdown starts from 5 s again.
    attempt_ = 0;
    actions_.Mark(status.Bytes());
    actions_.SetStatus(status);
}

} // namespace velkor
