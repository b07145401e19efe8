// What the status line means for the connection, in one sentence that holds on its own
// ("Connected to chat.example.org as Q0ABC", "Disconnected: Error 10061 (Connection refused)"):
// the status line itself says "Sending..." or nothing at all once a line has gone, so a screen
// reader that reads it later learns nothing of the connection from it.
#pragma once

#include <string>

namespace velkor {

struct ConnectionSummary {
    enum class Phase { Disconnected, Connecting, Connected };
    Phase phase = Phase::Disconnected;
    std::string host;     // of the connect click
    std::string callsign; // of the connect click
    std::string reason;   // why it is disconnected, or the last error while connected
    // A connect click while a connection is up: that connection, told again when the click
    // is refused (the link stays up).
    bool linkUp = false;
    std::string upHost;
    std::string upCallsign;
};

// The summary after the status line shows status. host and callsign are read only when a
// connect click begins (the "Conection in progress" text).
ConnectionSummary Summarise(const ConnectionSummary& before, const std::string& status,
                            const std::string& host, const std::string& callsign);

std::string SummaryText(const ConnectionSummary& summary);

} // namespace velkor
