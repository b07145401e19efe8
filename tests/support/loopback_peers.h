// Peers for the tests on loopback: velkor-chat-sim started as a real process on a
// free port, and a relay between the client and the simulator that keeps what the client sends.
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

namespace velkor::test {

// velkor-chat-sim on a free port, ended with the test.
class Simulator {
public:
    explicit Simulator(QStringList arguments) {
        arguments << "--port"
                  << "0";
        process_.start(QStringLiteral(VELKOR_BIN_DIR "/velkor-chat-sim"), arguments);
        EXPECT_TRUE(process_.waitForStarted(kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return process_.canReadLine(); }, kWaitMs));
        const QString first = QString::fromUtf8(process_.readLine()).trimmed();
        const auto match = QRegularExpression("^listening on 127\\.0\\.0\\.1:(\\d+)$").match(first);
        EXPECT_TRUE(match.hasMatch()) << first.toStdString();
        port_ = static_cast<quint16>(match.captured(1).toUInt());
    }
    ~Simulator() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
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

} // namespace velkor::test
