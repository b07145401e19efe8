// The chat server's host and port as the chat-server dialog edits them: read from section
// SERVER, checked with the rule that a connect click applies to the port (and with the same
// error texts), and written back, Host and Port, only when the user confirms.
#pragma once

#include "core/interfaces/failure.h"
#include "core/text/windows1252_text.h"
#include "settings/settings_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velkor {

struct ChatServer {
    Windows1252Text host;
    std::string port; // the text of the port box, read by the port rule
};

// What is stored now; a port that is not stored shows as "23", the Telnet port.
ChatServer ReadChatServer(SettingsStore& settings);

// The socket's own check of a port that the rule has read (its range); nothing when it takes it.
using PortCheck = std::function<std::optional<Failure>(std::int32_t port)>;

// What the dialog says when the values cannot be used, as the status line would say it after
// a connect ("Error 6 (Overflow)"); nothing when they can. An empty host is refused too.
std::optional<Windows1252Text> CheckChatServer(const ChatServer& server,
                                               const PortCheck& portCheck);

// Writes Host (without its leading and trailing blanks) and Port (the number the rule reads)
// to section SERVER; a failed write shows the settings' usual message. true when the file holds
// both values afterwards.
bool WriteChatServer(SettingsStore& settings, const ChatServer& server);

inline constexpr char kHostMissingText[] = "Enter the host name or address of the chat server.";

} // namespace velkor
