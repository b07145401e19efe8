/*
 * Moves the chat server's address between the stored settings and the text being edited. Reading
 * comes first, then the check, then the write. Check and write both use ParsePort, so the number
 * checked is the number stored.
 */
#include "connection/chat_server_form.h"

#include "connection/error_status.h"
#include "connection/port_rule.h"
#include "core/text/trim_spaces.h"
#include "settings/settings_table.h"

namespace velkor {

ChatServer ReadChatServer(SettingsStore& settings) {
    ChatServer server{setting::kHost.Read(settings), setting::kPort.Read(settings).Bytes()};
    if (server.port.empty()) {
        server.port = "23";
    }
    return server;
}

std::optional<Windows1252Text> CheckChatServer(const ChatServer& server,
                                               const PortCheck& portCheck) {
    if (TrimSpaces(server.host.Bytes()).empty()) {
        return Windows1252Text(kHostMissingText);
    }
    const PortReading port = ParsePort(server.port);
    std::optional<Failure> failure = port.failure;
    // An empty portCheck is allowed and skips the range check.
    if (!failure && portCheck) {
        failure = portCheck(port.port);
    }
    if (failure) {
        return ErrorStatus(failure->number, failure->description);
    }
    return std::nullopt;
}

bool WriteChatServer(SettingsStore& settings, const ChatServer& server) {
    const Windows1252Text host{std::string(TrimSpaces(server.host.Bytes()))};
    // Call only after CheckChatServer accepts the values: a port failure is not looked at here.
    // "22.5" is stored as "22".
    const Windows1252Text port(std::to_string(ParsePort(server.port).port));
    // A failed write has shown its message; what the file holds says whether the value went
    // in, and one message is enough.
    setting::kHost.Write(settings, host);
    // Stopping here leaves the stored port untouched.
    if (setting::kHost.Read(settings) != host) {
        return false;
    }
    setting::kPort.Write(settings, port);
    return setting::kPort.Read(settings) == port;
}

} // namespace velkor
