// A Socket that records what the connection asks of it and answers as told. Its events go to
// whoever registered: tests and the replay tool raise them through events().
#pragma once

#include "connection/socket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velkor::stand_ins {

class RecordingSocket final : public Socket {
public:
    struct ConnectCall {
        std::string host;
        std::int32_t port = 0;
    };

    // Optional shared log: "socket:Connect", "socket:SendData", "socket:Close" in call order.
    explicit RecordingSocket(std::vector<std::string>* log = nullptr) : log_(log) {}

    void SetEvents(SocketEvents* events) override { events_ = events; }
    std::optional<Failure> Connect(const std::string& host, std::int32_t port) override;
    std::optional<Failure> SendData(const std::string& bytes) override;
    void Close() override;
    std::optional<std::string> GetData() override;

    SocketEvents* events() const { return events_; }
    bool touched() const { return !connects.empty() || !sent.empty() || closes != 0; }

    // What the next calls answer.
    std::optional<Failure> connectFailure;
    std::optional<Failure> sendFailure;
    std::string pendingData;

    // What was asked.
    std::vector<ConnectCall> connects;
    std::vector<std::string> sent;
    int closes = 0;

private:
    void Log(const std::string& entry);

    std::vector<std::string>* log_;
    SocketEvents* events_ = nullptr;
};

} // namespace velkor::stand_ins
