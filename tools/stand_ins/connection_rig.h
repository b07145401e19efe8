// A Connection with every port but the socket a recording fake, all writing into one call log
// in the order they are called: the connection's own tests run it over a RecordingSocket, the
// socket's tests over the real QtSocket against a peer on loopback. A test fixture can derive
// from it to name its members directly.
#pragma once

#include "connection/connection.h"
#include "core/chat/line_prefixes.h"
#include "stand_ins/connection_fakes.h"

#include <string>
#include <type_traits>
#include <utility>

namespace velkor::stand_ins {

template <typename SocketType> class ConnectionRig {
public:
    // The socket is made from the arguments given; one that can log (RecordingSocket) writes
    // into the rig's call log too.
    template <typename... Arguments>
    explicit ConnectionRig(Arguments&&... socketArguments)
        : socket(MakeSocket(log, std::forward<Arguments>(socketArguments)...)) {}
    ConnectionRig(const ConnectionRig&) = delete;
    ConnectionRig& operator=(const ConnectionRig&) = delete;

    // The server the connect click reads from the settings.
    void SetServer(const std::string& host, const std::string& port) {
        settings.values[{"SERVER", "Host"}] = host;
        settings.values[{"SERVER", "Port"}] = port;
    }

    CallLog log;
    SocketType socket;
    RecordingConnectionView view{log};
    RecordingChatClearer chat{log};
    MapSettingsStore settings{log};
    LinePrefixes state;
    LoggedMessageBox messages{log};
    LoggedSleeper sleeper{log};
    RelayedConnectionEvents events;
    Connection connection{socket, view, chat, settings, messages, sleeper, events};

private:
    template <typename... Arguments>
    static SocketType MakeSocket(CallLog& log, Arguments&&... arguments) {
        if constexpr (std::is_constructible_v<SocketType, CallLog*, Arguments...>) {
            return SocketType(&log, std::forward<Arguments>(arguments)...);
        } else {
            return SocketType(std::forward<Arguments>(arguments)...);
        }
    }
};

} // namespace velkor::stand_ins
