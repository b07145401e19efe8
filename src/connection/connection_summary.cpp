#include "connection/connection_summary.h"

#include "connection/status_texts.h"

namespace velkor {

namespace {

using Phase = ConnectionSummary::Phase;

std::string Target(const ConnectionSummary& summary) {
    std::string text;
    if (!summary.host.empty()) {
        text += " to " + summary.host;
    }
    if (!summary.callsign.empty()) {
        text += " as " + summary.callsign;
    }
    return text;
}

ConnectionSummary Fresh(Phase phase, const std::string& host, const std::string& callsign,
                        const std::string& reason) {
    ConnectionSummary summary;
    summary.phase = phase;
    summary.host = host;
    summary.callsign = callsign;
    summary.reason = reason;
    return summary;
}

} // namespace

ConnectionSummary Summarise(const ConnectionSummary& before, const std::string& status,
                            const std::string& host, const std::string& callsign) {
    ConnectionSummary after = before;
    if (status == status_text::kSending || status == status_text::kSent) {
        return after; // progress of a send: the connection is as it was
    }
    after.reason.clear();
    if (status == status_text::kConnecting) {
        after = Fresh(Phase::Connecting, host, callsign, {});
        if (before.phase == Phase::Connected) {
            after.linkUp = true;
            after.upHost = before.host;
            after.upCallsign = before.callsign;
        } else if (before.phase == Phase::Connecting && before.linkUp) {
            after.linkUp = true;
            after.upHost = before.upHost;
            after.upCallsign = before.upCallsign;
        }
    } else if (status == status_text::kConnected) {
        after.phase = Phase::Connected;
        after.linkUp = false;
    } else if (status == status_text::kDisconnected) {
        after = Fresh(Phase::Disconnected, before.host, before.callsign, {});
    } else if (status == status_text::kRemoteClosed) {
        after = Fresh(Phase::Disconnected, before.host, before.callsign, status);
    } else {
        // Every other text is a failure. A connection that was open stays so (a failed send
        // does not close it; a close is told by its own text); one being made has failed,
        // and a connect refused while a connection was up leaves that one as it was.
        if (before.phase == Phase::Connecting && before.linkUp) {
            after = Fresh(Phase::Connected, before.upHost, before.upCallsign, {});
        } else if (before.phase == Phase::Connecting) {
            after.phase = Phase::Disconnected;
        }
        after.reason = status;
    }
    return after;
}

std::string SummaryText(const ConnectionSummary& summary) {
    switch (summary.phase) {
    case Phase::Connecting:
        return "Connecting" + Target(summary);
    case Phase::Connected:
        return "Connected" + Target(summary) +
               (summary.reason.empty() ? std::string() : "; " + summary.reason);
    case Phase::Disconnected:
        break;
    }
    return summary.reason.empty() ? std::string("Disconnected") : "Disconnected: " + summary.reason;
}

} // namespace velkor
