// A socket that hands every call on to another one (the real socket) and shows what is sent and
// each read to whoever watches: the soak tool counts the reads, the burst benchmark times the
// first one, a test keeps them.
#pragma once

#include "connection/socket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velkor::stand_ins {

class ObservedSocket final : public Socket {
public:
    explicit ObservedSocket(Socket& socket) : socket_(socket) {}

    void SetEvents(SocketEvents* events) override { socket_.SetEvents(events); }
    std::optional<Failure> Connect(const std::string& host, std::int32_t port) override {
        return socket_.Connect(host, port);
    }
    std::optional<Failure> SendData(const std::string& bytes) override {
        if (onSend) {
            onSend(bytes);
        }
        return socket_.SendData(bytes);
    }
    void Close() override { socket_.Close(); }
    std::optional<std::string> GetData() override {
        auto data = socket_.GetData();
        if (onRead) {
            onRead(data);
        }
        return data;
    }

    std::function<void(const std::string& bytes)> onSend;
    std::function<void(const std::optional<std::string>& data)> onRead;

private:
    Socket& socket_;
};

} // namespace velkor::stand_ins
