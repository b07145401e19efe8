/*
 * Follows the link through its phases and, after a loss, counts down to the next attempt. A link
 * goes from Idle through LoggingIn to OnChat; a loss there leads to Waiting, and Tick then moves
 * on to Attempting. From there Connected leads back to LoggingIn, and ConnectFailed back to
 * Waiting. The same call can be acted on or ignored depending on phase_, so the phase has to be
 * set before any call that may come back here.
 */
#include "connection/reconnector.h"

#include "connection/reconnect_backoff.h"

namespace velkor {

std::string ReconnectingStatus(int seconds) {
    return "Reconnecting in " + std::to_string(seconds) + " s";
}

// Without a ticker reconnecting is off whatever the flag says. Waiting and Attempting are then
// never entered, which is why the code for them uses ticker_ without a null check.
Reconnector::Reconnector(LinkActions& actions, SecondTicker* ticker, bool reconnect)
    : actions_(actions), ticker_(ticker), reconnect_(reconnect && ticker != nullptr) {}

void Reconnector::ConnectClicked() {
    if (phase_ == LinkPhase::Waiting || phase_ == LinkPhase::Attempting) {
        ticker_->Stop();
        // In Idle, a failure of the user's own attempt is ignored by ConnectFailed and starts no
        // new countdown.
        phase_ = LinkPhase::Idle;
    }
}

void Reconnector::ClosedByUser() {
    if (phase_ != LinkPhase::Idle) {
        actions_.Mark("Disconnected");
    }
    if (ticker_ != nullptr) {
        ticker_->Stop();
    }
    phase_ = LinkPhase::Idle;
}

void Reconnector::Connected(const std::string& target, const std::string& callsign) {
    // Must be read before phase_ changes; Ended needs it later to tell a reconnect from the user's
    // own connect.
    byReconnect_ = phase_ == LinkPhase::Attempting;
    phase_ = LinkPhase::LoggingIn;
    callsign_ = callsign;
    actions_.Mark(target.empty() ? std::string("Connected") : "Connected to " + target);
}

// The first data handled outside the login phase counts as logged in. Later calls stop at the
// phase check, so the mark is made once per connection.
void Reconnector::DataHandled(bool inLoginPhase) {
    if (phase_ != LinkPhase::LoggingIn || inLoginPhase) {
        return;
    }
    phase_ = LinkPhase::OnChat;
    attempt_ = 0;
    actions_.Mark("Logged in as " + callsign_);
}

void Reconnector::Ended(const std::string& status) {
    switch (phase_) {
    case LinkPhase::OnChat:
        phase_ = LinkPhase::Idle;
        actions_.Mark("Link lost: " + status);
        actions_.LinkLost(status);
        if (reconnect_) {
            attempt_ = 0;
            WaitForNextAttempt();
        }
        break;
    case LinkPhase::LoggingIn:
        phase_ = LinkPhase::Idle;
        actions_.Mark("Link ended during the login: " + status);
        if (byReconnect_) {
            // The server would not have us (a wrong password, most likely): trying again
            // would only send the same answers again.
            Stop("Reconnecting stopped: the link ended during the login (" + status + ")");
        }
        break;
    // An attempt can be refused at once or fail later as an event. Whichever report comes first
    // moves the phase to Waiting, so a second one does not count twice.
    case LinkPhase::Attempting:
        ConnectFailed(status);
        break;
    case LinkPhase::Idle:
    case LinkPhase::Waiting:
        break;
    }
}

void Reconnector::ConnectFailed(const std::string& status) {
    if (phase_ != LinkPhase::Attempting) {
        return; // the user's own click: the status line says it all
    }
    actions_.Mark("Connection failed: " + status);
    ++attempt_;
    WaitForNextAttempt();
}

void Reconnector::WaitForNextAttempt() {
    phase_ = LinkPhase::Waiting;
    // After two failed attempts attempt_ is 2, so this wait is 20 s.
    secondsLeft_ = ReconnectDelaySeconds(attempt_);
    actions_.SetStatus(ReconnectingStatus(secondsLeft_));
    ticker_->Start([this] { Tick(); });
}

void Reconnector::Tick() {
    if (phase_ != LinkPhase::Waiting) {
        return;
    }
    // From 5 s the status counts 4, 3, 2, 1 on the first four ticks, and the fifth tick connects.
    if (--secondsLeft_ > 0) {
        actions_.SetStatus(ReconnectingStatus(secondsLeft_));
        return;
    }
    // Stopped before the attempt, not after: ConnectAgain may fail at once and start the next
    // countdown, which a later stop would kill.
    ticker_->Stop();
    // Set first: a connect that fails at once comes back through ConnectFailed.
    phase_ = LinkPhase::Attempting;
    // false ends the series instead of waiting again, as time alone will not fill in the login.
    if (!actions_.ConnectAgain()) {
        Stop("Reconnecting stopped: enter your callsign and password, then click Connect");
    }
}

void Reconnector::Stop(const std::string& status) {
    if (ticker_ != nullptr) {
        ticker_->Stop();
    }
    phase_ = LinkPhase::Idle;
    attempt_ = 0;
    actions_.SetStatus(status);
}

} // namespace velkor
