// The chat socket with the chat log beside it: every byte received and every line sent goes
// through unchanged, and a copy goes to the log as plain-text lines. Without a log it only
// passes through.
#pragma once

#include "connection/socket.h"
#include "core/chat/chat_log_lines.h"
#include "core/interfaces/chat_log.h"

#include <functional>
#include <optional>
#include <string>

namespace velkor {

class LoggingSocket final : public Socket {
public:
    // password gives the password as it is now, so that a line equal to it is never logged;
    // inLoginDialogue tells whether a password prompt now comes from the server's login
    // dialogue (without it, every password prompt counts).
    LoggingSocket(Socket& socket, std::optional<ChatLog> log, std::function<std::string()> password,
                  std::function<bool()> inLoginDialogue = {});
    ~LoggingSocket() override;
    LoggingSocket(const LoggingSocket&) = delete;
    LoggingSocket& operator=(const LoggingSocket&) = delete;

    void SetEvents(SocketEvents* events) override { socket_.SetEvents(events); }
    std::optional<Failure> Connect(const std::string& host, std::int32_t port) override;
    std::optional<Failure> SendData(const std::string& bytes) override;
    void Close() override;
    std::optional<std::string> GetData() override;

    // One line of the log for a step of the link ("Connected to ...", "Link lost: ...").
    void MarkLink(const std::string& text);
    // "host:port" of the last connect asked for.
    const std::string& Target() const { return target_; }
    const std::string& Host() const { return host_; }

private:
    void Write(const std::vector<LogLine>& lines);
    Socket& socket_;
    std::optional<ChatLog> log_;
    std::function<std::string()> password_;
    std::function<bool()> inLoginDialogue_;
    ChatLogLines lines_;
    std::string host_;
    std::string target_;
};

} // namespace velkor
