// The TCP client socket as the connection uses it. Text passes as Windows-1252 bytes.
// Connect returns at once; success and later failures come as events, on the UI thread.
#pragma once

#include "core/interfaces/failure.h"
#include "core/interfaces/received_data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velkor {

class SocketEvents {
public:
    virtual ~SocketEvents() = default;
    virtual void OnConnect() = 0;
    virtual void OnClose() = 0; // the server closed the connection; never for our own Close
    virtual void OnDataArrival() = 0;
    virtual void OnError(int number, const Windows1252Text& description) = 0;
    virtual void OnSendProgress() = 0;
    virtual void OnSendComplete() = 0;
};

class Socket : public ReceivedData {
public:
    virtual void SetEvents(SocketEvents* events) = 0;
    // Starts connecting; a refusal comes at once as a Failure or later as OnError.
    virtual std::optional<Failure> Connect(const std::string& host, std::int32_t port) = 0;
    // Queues the bytes; fails at once when there is no connection.
    virtual std::optional<Failure> SendData(const std::string& bytes) = 0;
    // Closes the connection; nothing on a closed socket; never raises OnClose.
    virtual void Close() = 0;
};

} // namespace velkor
