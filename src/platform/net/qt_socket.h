// The chat socket on a QTcpSocket: connects, queues sends, hands over received bytes unchanged
// (Windows-1252 on the wire and in the logic alike) and raises the connection's events.
#pragma once

#include "connection/socket.h"
#include "platform/net/tcp_keep_alive.h"

#include <QObject>
#include <QTcpSocket>
#include <optional>
#include <string>

namespace velkor {

// What it promises beyond the Socket interface:
//  - Connect is refused at once (see socket_errors.h) for a port outside 0 to 65535 and while
//    a connection is being made or is open; every other refusal comes later as OnError.
//  - SendData accepts text only while connected. While the connection is still being made it
//    fails with "Not connected", like any other state: the caller keeps its text and can send
//    it again, instead of a line waiting unseen for a connection that may never come.
//  - Every write that the system reports raises OnSendProgress, and the last one (nothing
//    left queued) is followed by OnSendComplete: a send shows progress at least once.
//  - OnClose comes once per connection, only when the server closes it (or resets it); the
//    remote-close error that Qt reports alongside is not an OnError. A connection lost any
//    other way is reported by its OnError alone. Our own Close raises nothing: it writes out
//    what the system takes at once and drops the connection.
//  - GetData takes at most kReadLimit bytes, and the socket holds no more than that waiting:
//    one huge line costs bounded memory, and the handling of one read stays within a frame.
//    What is left is read in a further OnDataArrival, raised from the event loop.
//  - Every connection has TCP keep-alive with the given timings: a link that dies without a
//    reset ends, after about idle + interval * probes, in OnError.
// All events come from the Qt event loop of the thread that owns the socket.
inline constexpr qint64 kReadLimit = qint64{256} * 1024;

class QtSocket final : public Socket {
public:
    explicit QtSocket(KeepAliveTimings keepAlive = {});
    ~QtSocket() override = default;
    QtSocket(const QtSocket&) = delete;
    QtSocket& operator=(const QtSocket&) = delete;

    void SetEvents(SocketEvents* events) override { events_ = events; }
    std::optional<Failure> Connect(const std::string& host, std::int32_t port) override;
    std::optional<Failure> SendData(const std::string& bytes) override;
    void Close() override;
    std::optional<std::string> GetData() override;

    // The keep-alive that the system holds for the open connection, read back from it.
    std::optional<KeepAliveTimings> KeepAliveInEffect() const;

private:
    void HandleConnected();
    void HandleDisconnected();
    void HandleError(QAbstractSocket::SocketError error);
    void HandleBytesWritten();
    void HandleReadyRead();

    KeepAliveTimings keepAlive_;
    QTcpSocket socket_;
    // Receiver of the socket's signals; declared after socket_, so it goes first and no
    // signal reaches a half-destroyed QtSocket while the QTcpSocket shuts down.
    QObject receiver_;
    SocketEvents* events_ = nullptr;
    bool open_ = false;        // connected, and neither side has closed since
    bool closing_ = false;     // inside our own Close: its side effects raise no events
    bool connecting_ = false;  // inside Connect: an error now is Connect's own failure
    bool lostByError_ = false; // an error was reported: the drop that follows is no Close
    bool moreToRead_ = false;  // an OnDataArrival for what the last read left is on its way
    std::optional<Failure> connectFailure_;
};

} // namespace velkor
