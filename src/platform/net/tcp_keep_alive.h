// TCP keep-alive on a connected socket, so that a link that dies without a reset ends in an
// error instead of a connection that waits forever.
#pragma once

#include <chrono>
#include <optional>

namespace velkor {

struct KeepAliveTimings {
    std::chrono::seconds idle{60};     // quiet time before the first probe
    std::chrono::seconds interval{10}; // between probes
    int probes = 3;                    // unanswered probes that end the connection

    // The same bound for data that the peer never acknowledges, which keeps the probes from
    // starting at all: idle + interval * probes.
    std::chrono::milliseconds UnacknowledgedLimit() const { return idle + interval * probes; }

    friend bool operator==(const KeepAliveTimings&, const KeepAliveTimings&) = default;
};

// Switches keep-alive on for the socket with these timings; false when the system refused.
bool EnableKeepAlive(long long descriptor, const KeepAliveTimings& timings);

// What the system holds for the socket; nothing when keep-alive is off or cannot be read.
std::optional<KeepAliveTimings> ReadKeepAlive(long long descriptor);

} // namespace velkor
