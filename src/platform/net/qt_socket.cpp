#include "platform/net/qt_socket.h"

#include "platform/net/socket_errors.h"
#include "platform/qt/qt_text.h"

#include <QString>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace velkor {

QtSocket::QtSocket(KeepAliveTimings keepAlive) : keepAlive_(keepAlive) {
    socket_.setReadBufferSize(kReadLimit);
    QObject::connect(&socket_, &QTcpSocket::connected, &receiver_, [this] { HandleConnected(); });
    QObject::connect(&socket_, &QTcpSocket::disconnected, &receiver_,
                     [this] { HandleDisconnected(); });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, &receiver_,
                     [this](QAbstractSocket::SocketError error) { HandleError(error); });
    QObject::connect(&socket_, &QTcpSocket::bytesWritten, &receiver_,
                     [this] { HandleBytesWritten(); });
    QObject::connect(&socket_, &QTcpSocket::readyRead, &receiver_, [this] { HandleReadyRead(); });
}

std::optional<Failure> QtSocket::Connect(const std::string& host, std::int32_t port) {
    if (socket_.state() != QAbstractSocket::UnconnectedState) {
        return SocketFailure(SocketErrorNumber::AlreadyConnected);
    }
    if (port < 0 || port > 65535) {
        return SocketFailure(SocketErrorNumber::InvalidPort);
    }
    connecting_ = true;
    connectFailure_.reset();
    socket_.connectToHost(ToQString(host), static_cast<quint16>(port));
    connecting_ = false;
    return std::exchange(connectFailure_, std::nullopt);
}

std::optional<Failure> QtSocket::SendData(const std::string& bytes) {
    if (socket_.state() != QAbstractSocket::ConnectedState) {
        return SocketFailure(SocketErrorNumber::NotConnected);
    }
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (socket_.write(bytes.data(), size) != size) {
        return SocketFailure(socket_.error());
    }
    return std::nullopt;
}

void QtSocket::Close() {
    open_ = false;
    if (socket_.state() == QAbstractSocket::UnconnectedState) {
        return;
    }
    closing_ = true;
    socket_.flush(); // what the user sent just before leaving still goes out
    socket_.abort();
    closing_ = false;
}

std::optional<std::string> QtSocket::GetData() {
    if (!socket_.isOpen()) {
        return std::string();
    }
    // Asked for what is there: read(n) makes room for n bytes first, a mebibyte at every read.
    const QByteArray data = socket_.read(std::min(socket_.bytesAvailable(), kReadLimit));
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

std::optional<KeepAliveTimings> QtSocket::KeepAliveInEffect() const {
    return ReadKeepAlive(socket_.socketDescriptor());
}

void QtSocket::HandleConnected() {
    // A refusal leaves the connection as the system makes it: it still works, only a dead
    // link is noticed later.
    EnableKeepAlive(socket_.socketDescriptor(), keepAlive_);
    open_ = true;
    lostByError_ = false;
    if (events_ != nullptr) {
        events_->OnConnect();
    }
}

void QtSocket::HandleDisconnected() {
    if (!open_ || closing_) {
        return; // our own Close, or a connection that was never made
    }
    open_ = false;
    if (lostByError_) {
        return; // Qt drops the connection after a read or write error: OnError told of it
    }
    if (events_ != nullptr) {
        events_->OnClose();
    }
}

void QtSocket::HandleError(QAbstractSocket::SocketError error) {
    if (connecting_) {
        connectFailure_ = SocketFailure(error);
        return;
    }
    // A remote close is reported as the Close event that follows it.
    if (closing_ || error == QAbstractSocket::RemoteHostClosedError) {
        lostByError_ = false;
        return;
    }
    lostByError_ = true;
    if (events_ != nullptr) {
        const Failure failure = SocketFailure(error);
        events_->OnError(static_cast<int>(failure.number), failure.description);
    }
}

void QtSocket::HandleBytesWritten() {
    if (closing_ || events_ == nullptr) {
        return;
    }
    events_->OnSendProgress();
    if (events_ != nullptr && socket_.bytesToWrite() == 0) {
        events_->OnSendComplete();
    }
}

void QtSocket::HandleReadyRead() {
    moreToRead_ = false;
    if (events_ != nullptr) {
        events_->OnDataArrival();
    }
    // Qt says readyRead only when new bytes come in: what a bounded read left (or a read that
    // the handler left for later) is announced here, after the window has had its turn, unless
    // it has been read by then.
    if (events_ != nullptr && !moreToRead_ && socket_.isOpen() && socket_.bytesAvailable() > 0) {
        moreToRead_ = true;
        QTimer::singleShot(0, &receiver_, [this] {
            if (moreToRead_ && socket_.isOpen() && socket_.bytesAvailable() > 0) {
                HandleReadyRead();
            } else {
                moreToRead_ = false;
            }
        });
    }
}

} // namespace velkor
