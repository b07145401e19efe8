// Keep-alive on Linux: the socket's own options, and TCP_USER_TIMEOUT for data that is never
// acknowledged.
#include "platform/net/tcp_keep_alive.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace velkor {
namespace {

bool Set(int fd, int level, int option, int value) {
    return setsockopt(fd, level, option, &value, sizeof value) == 0;
}

// An empty result means the call failed, which keeps a failed read apart from an option whose
// value is 0.
std::optional<int> Get(int fd, int level, int option) {
    int value = 0;
    socklen_t size = sizeof value;
    if (getsockopt(fd, level, option, &value, &size) != 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool EnableKeepAlive(long long descriptor, const KeepAliveTimings& timings) {
    const int fd = static_cast<int>(descriptor);
    if (fd < 0) {
        return false;
    }
    // The chain stops at the first refusal, and options set before it stay set. The keep-alive
    // times go in as seconds, but TCP_USER_TIMEOUT takes milliseconds: with the defaults, 60 s +
    // 10 s * 3 gives 90000.
    return Set(fd, SOL_SOCKET, SO_KEEPALIVE, 1) &&
           Set(fd, IPPROTO_TCP, TCP_KEEPIDLE, static_cast<int>(timings.idle.count())) &&
           Set(fd, IPPROTO_TCP, TCP_KEEPINTVL, static_cast<int>(timings.interval.count())) &&
           Set(fd, IPPROTO_TCP, TCP_KEEPCNT, timings.probes) &&
           Set(fd, IPPROTO_TCP, TCP_USER_TIMEOUT,
               static_cast<int>(timings.UnacknowledgedLimit().count()));
}

std::optional<KeepAliveTimings> ReadKeepAlive(long long descriptor) {
    const int fd = static_cast<int>(descriptor);
    const auto on = Get(fd, SOL_SOCKET, SO_KEEPALIVE);
    const auto idle = Get(fd, IPPROTO_TCP, TCP_KEEPIDLE);
    const auto interval = Get(fd, IPPROTO_TCP, TCP_KEEPINTVL);
    const auto probes = Get(fd, IPPROTO_TCP, TCP_KEEPCNT);
    const auto limit = Get(fd, IPPROTO_TCP, TCP_USER_TIMEOUT);
    // A negative descriptor needs no check of its own, since getsockopt fails on it and leaves
    // these empty.
    if (!on || *on == 0 || !idle || !interval || !probes || !limit) {
        return std::nullopt;
    }
    KeepAliveTimings timings{std::chrono::seconds(*idle), std::chrono::seconds(*interval), *probes};
    // The limit has no field in the result, so it is checked against the other three values. With
    // 60, 10 and 3, a socket whose limit is not 90000 ms reads as nothing.
    if (timings.UnacknowledgedLimit() != std::chrono::milliseconds(*limit)) {
        return std::nullopt;
    }
    return timings;
}

} // namespace velkor
