/*
 * Wraps another socket and forwards each call to it, feeding lines_ with what was sent and
 * received and writing the lines it gives back to the log. Data is logged only after the inner
 * socket has accepted or returned it. Text that lines_ still holds is flushed on connect, close
 * and destruction, so that it does not run into the next connection's lines.
 */
#include "connection/logging_socket.h"

#include <string_view>
#include <utility>

namespace velkor {

LoggingSocket::LoggingSocket(Socket& socket, std::optional<ChatLog> log,
                             std::function<std::string()> password,
                             std::function<bool()> inLoginDialogue)
    : socket_(socket), log_(log), password_(std::move(password)),
      inLoginDialogue_(std::move(inLoginDialogue)) {}

LoggingSocket::~LoggingSocket() {
    if (log_) {
        Write(lines_.Flush());
    }
}

// Reads log_ without a test, so callers check it first.
void LoggingSocket::Write(const std::vector<LogLine>& lines) {
    for (const LogLine& line : lines) {
        log_->writer.Write(line);
    }
}

std::optional<Failure> LoggingSocket::Connect(const std::string& host, std::int32_t port) {
    host_ = host;
    target_ = host + ':' + std::to_string(port);
    if (log_) {
        Write(lines_.Flush()); // the last words of the previous connection
    }
    return socket_.Connect(host, port);
}

std::optional<Failure> LoggingSocket::SendData(const std::string& bytes) {
    auto failure = socket_.SendData(bytes);
    // A refused send leaves no trace in the log.
    if (!failure && log_) {
        std::string_view line = bytes;
        if (!line.empty() && line.back() == '\n') {
            line.remove_suffix(1);
        }
        // The password is asked for at each logged send, so a change since construction is seen.
        Write(lines_.Sent(line, log_->clock.Now(), password_ ? password_() : std::string(),
                          !inLoginDialogue_ || inLoginDialogue_()));
    }
    return failure;
}

void LoggingSocket::Close() {
    socket_.Close();
    if (log_) {
        Write(lines_.Flush());
    }
}

void LoggingSocket::MarkLink(const std::string& text) {
    if (log_) {
        Write(lines_.Link(text, log_->clock.Now()));
    }
}

std::optional<std::string> LoggingSocket::GetData() {
    auto data = socket_.GetData();
    if (data && !data->empty() && log_) {
        Write(lines_.Received(*data, log_->clock.Now()));
    }
    return data;
}

} // namespace velkor
