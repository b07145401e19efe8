// Peers for the tests on loopback: velkor-chat-sim started as a real process on a free port, a
// relay between the client and the simulator that keeps what the client sends, and a plain
// server that keeps every connection it accepts.
#pragma once

#include "support/test_time.h"

#include <QByteArray>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velkor::stand_ins {

// velkor-chat-sim on a free port, ended with the test.
class Simulator {
public:
    explicit Simulator(QStringList arguments) {
        arguments << "--port"
                  << "0";
        process_.start(QStringLiteral(VELKOR_BIN_DIR "/velkor-chat-sim"), arguments);
        EXPECT_TRUE(process_.waitForStarted(test::kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return process_.canReadLine(); }, test::kWaitMs));
        const QString first = QString::fromUtf8(process_.readLine()).trimmed();
        const auto match = QRegularExpression("^listening on 127\\.0\\.0\\.1:(\\d+)$").match(first);
        EXPECT_TRUE(match.hasMatch()) << first.toStdString();
        port_ = static_cast<quint16>(match.captured(1).toUInt());
    }
    ~Simulator() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(test::kWaitMs);
        }
    }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    quint16 port() const { return port_; }
    QProcess& process() { return process_; }
    void Signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }

private:
    QProcess process_;
    quint16 port_ = 0;
};

// Passes one connection through to the simulator and keeps what the client sends.
class RecordingRelay {
public:
    explicit RecordingRelay(quint16 serverPort) : serverPort_(serverPort) {
        EXPECT_TRUE(listener_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] { Accept(); });
    }
    quint16 port() const { return listener_.serverPort(); }

    QByteArray fromClient;

private:
    void Accept() {
        client_.reset(listener_.nextPendingConnection());
        client_->setParent(nullptr);
        // Written before the server side is connected, data waits in the socket's buffer.
        server_.connectToHost(QHostAddress::LocalHost, serverPort_);
        QObject::connect(client_.get(), &QTcpSocket::readyRead, client_.get(), [this] {
            const QByteArray bytes = client_->readAll();
            fromClient += bytes;
            server_.write(bytes);
        });
        QObject::connect(&server_, &QTcpSocket::readyRead, &server_,
                         [this] { client_->write(server_.readAll()); });
    }

    quint16 serverPort_;
    QTcpServer listener_;
    std::unique_ptr<QTcpSocket> client_;
    QTcpSocket server_;
};

// A loopback server that keeps the connections it accepts and what each has received.
class LoopbackServer {
public:
    LoopbackServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* peer = server_.nextPendingConnection()) {
                peers_.push_back(peer);
                received_.emplace_back();
                const std::size_t index = peers_.size() - 1;
                QObject::connect(peer, &QTcpSocket::readyRead, peer,
                                 [this, peer, index] { received_[index] += peer->readAll(); });
            }
        });
    }

    quint16 port() const { return server_.serverPort(); }
    std::string portText() const { return std::to_string(port()); }
    std::size_t count() const { return peers_.size(); }
    QTcpSocket& peer(std::size_t index) { return *peers_.at(index); }
    const QByteArray& received(std::size_t index) const { return received_.at(index); }
    bool WaitForPeer(std::size_t count) {
        return QTest::qWaitFor([&] { return peers_.size() >= count; }, test::kShortWaitMs);
    }

private:
    QTcpServer server_;
    std::vector<QTcpSocket*> peers_; // children of server_
    std::vector<QByteArray> received_;
};

} // namespace velkor::stand_ins
