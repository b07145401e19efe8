#include "connection/reconnector.h"

#include "connection/reconnect_backoff.h"

namespace velkor {

Windows1252Text ReconnectingStatus(int seconds) {
    return Windows1252Text("Reconnecting in " + std::to_string(seconds) + " s");
}

Reconnector::Reconnector(LinkActions& actions, SecondTicker* ticker, bool reconnect)
    : actions_(actions), ticker_(ticker), reconnect_(reconnect && ticker != nullptr) {}

void Reconnector::ConnectClicked() {
    if (phase_ == LinkPhase::Waiting || phase_ == LinkPhase::Attempting) {
        ticker_->Stop();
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

void Reconnector::Connected(const std::string& target, const Windows1252Text& callsign) {
    byReconnect_ = phase_ == LinkPhase::Attempting;
    phase_ = LinkPhase::LoggingIn;
    callsign_ = callsign;
    actions_.Mark(target.empty() ? std::string("Connected") : "Connected to " + target);
}

void Reconnector::DataHandled(bool inLoginPhase) {
    if (phase_ != LinkPhase::LoggingIn || inLoginPhase) {
        return;
    }
    phase_ = LinkPhase::OnChat;
    attempt_ = 0;
    actions_.Mark("Logged in as " + callsign_.Bytes());
}

void Reconnector::Ended(const Windows1252Text& status) {
    switch (phase_) {
    case LinkPhase::OnChat:
        phase_ = LinkPhase::Idle;
        actions_.Mark("Link lost: " + status.Bytes());
        actions_.LinkLost(status);
        if (reconnect_) {
            attempt_ = 0;
            WaitForNextAttempt();
        }
        break;
    case LinkPhase::LoggingIn:
        phase_ = LinkPhase::Idle;
        actions_.Mark("Link ended during the login: " + status.Bytes());
        if (byReconnect_) {
            // The server would not have us (a wrong password, most likely): trying again
            // would only send the same answers again.
            Stop(Windows1252Text("Reconnecting stopped: the link ended during the login (" +
                                 status.Bytes() + ")"));
        }
        break;
    case LinkPhase::Attempting:
        ConnectFailed(status);
        break;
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
    actions_.SetStatus(ReconnectingStatus(secondsLeft_));
    ticker_->Start([this] { Tick(); });
}

void Reconnector::Tick() {
    if (phase_ != LinkPhase::Waiting) {
        return;
    }
    if (--secondsLeft_ > 0) {
        actions_.SetStatus(ReconnectingStatus(secondsLeft_));
        return;
    }
    ticker_->Stop();
    // Set first: a connect that fails at once comes back through ConnectFailed.
    phase_ = LinkPhase::Attempting;
    if (!actions_.ConnectAgain()) {
        Stop(Windows1252Text(
            "Reconnecting stopped: enter your callsign and password, then click Connect"));
    }
}

void Reconnector::Stop(const Windows1252Text& status) {
    if (ticker_ != nullptr) {
        ticker_->Stop();
    }
    phase_ = LinkPhase::Idle;
    attempt_ = 0;
    actions_.SetStatus(status);
}

} // namespace velkor
