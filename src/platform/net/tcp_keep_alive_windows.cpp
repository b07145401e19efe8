// Keep-alive on Windows: SIO_KEEPALIVE_VALS sets the idle time and the interval (in
// milliseconds), TCP_KEEPCNT the number of probes and TCP_MAXRT the bound for data that is never
// acknowledged (in seconds), where the system knows those two options (Windows 10 1703 and
// later). The options are read back with getsockopt.
#include "platform/net/tcp_keep_alive.h"

// winsock2.h first: mstcpip.h uses its types without including it.
// clang-format off
#include <winsock2.h>
#include <mstcpip.h>
#include <ws2tcpip.h>
// clang-format on

namespace velkor {
namespace {

// The option numbers of ws2ipdef.h; MinGW's headers do not have them all.
constexpr int kTcpKeepIdle = 3;          // TCP_KEEPALIVE: seconds before the first probe
constexpr int kTcpMaxRetransmitTime = 5; // TCP_MAXRT
constexpr int kTcpKeepCount = 16;        // TCP_KEEPCNT
constexpr int kTcpKeepInterval = 17;     // TCP_KEEPINTVL

bool Set(SOCKET socket, int level, int option, DWORD value) {
    return setsockopt(socket, level, option, reinterpret_cast<const char*>(&value), sizeof value) ==
           0;
}

std::optional<int> Get(SOCKET socket, int level, int option) {
    DWORD value = 0;
    int size = sizeof value;
    if (getsockopt(socket, level, option, reinterpret_cast<char*>(&value), &size) != 0) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

bool EnableKeepAlive(long long descriptor, const KeepAliveTimings& timings) {
    if (descriptor < 0) {
        return false;
    }
    const auto socket = static_cast<SOCKET>(descriptor);
    tcp_keepalive values{};
    values.onoff = 1;
    values.keepalivetime = static_cast<ULONG>(std::chrono::milliseconds(timings.idle).count());
    values.keepaliveinterval =
        static_cast<ULONG>(std::chrono::milliseconds(timings.interval).count());
    DWORD returned = 0;
    if (!Set(socket, SOL_SOCKET, SO_KEEPALIVE, 1) ||
        WSAIoctl(socket, SIO_KEEPALIVE_VALS, &values, sizeof values, nullptr, 0, &returned, nullptr,
                 nullptr) != 0) {
        return false;
    }
    // Older systems keep their own count of probes (ten) and their own retransmission bound:
    // the keep-alive above still ends a dead link, only later.
    Set(socket, IPPROTO_TCP, kTcpKeepCount, static_cast<DWORD>(timings.probes));
    const auto limit =
        std::chrono::duration_cast<std::chrono::seconds>(timings.UnacknowledgedLimit());
    Set(socket, IPPROTO_TCP, kTcpMaxRetransmitTime, static_cast<DWORD>(limit.count()));
    return true;
}

std::optional<KeepAliveTimings> ReadKeepAlive(long long descriptor) {
    if (descriptor < 0) {
        return std::nullopt;
    }
    const auto socket = static_cast<SOCKET>(descriptor);
    const auto on = Get(socket, SOL_SOCKET, SO_KEEPALIVE);
    const auto idle = Get(socket, IPPROTO_TCP, kTcpKeepIdle);
    const auto interval = Get(socket, IPPROTO_TCP, kTcpKeepInterval);
    const auto probes = Get(socket, IPPROTO_TCP, kTcpKeepCount);
    if (!on || *on == 0 || !idle || !interval || !probes) {
        return std::nullopt;
    }
    KeepAliveTimings timings{std::chrono::seconds(*idle), std::chrono::seconds(*interval), *probes};
    // Where the system keeps a retransmission bound, it must be the one that was set.
    if (const auto limit = Get(socket, IPPROTO_TCP, kTcpMaxRetransmitTime);
        limit && std::chrono::seconds(*limit) != std::chrono::duration_cast<std::chrono::seconds>(
                                                     timings.UnacknowledgedLimit())) {
        return std::nullopt;
    }
    return timings;
}

} // namespace velkor
