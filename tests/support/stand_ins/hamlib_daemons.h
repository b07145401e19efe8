// hamlib's own daemons with their dummy devices on loopback, for the station tests: rigctld
// -m 1 (a dummy radio) or rotctld -m 1 (a dummy rotator) on a free port of 127.0.0.1, that a
// test can stop and start again on the same port; and rigctl / rotctl to ask them, as another
// program sharing the device would.
#pragma once

#include "support/test_time.h"

#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace velkor::stand_ins {

class HamlibDaemon {
public:
    // program: "rigctld" or "rotctld".
    explicit HamlibDaemon(QString program) : program_(std::move(program)) {
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port_ = probe.serverPort();
        probe.close();
        Start();
    }
    ~HamlibDaemon() { Stop(); }
    HamlibDaemon(const HamlibDaemon&) = delete;
    HamlibDaemon& operator=(const HamlibDaemon&) = delete;

    // Starts it and waits until it takes connections.
    void Start() {
        process_.start(program_, {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(port_)});
        ASSERT_TRUE(process_.waitForStarted(test::kWaitMs)) << program_.toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port_);
                return probe.waitForConnected(200);
            },
            test::kWaitMs))
            << program_.toStdString() << " does not listen on " << port_;
    }
    void Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(test::kWaitMs);
        }
    }

    // "127.0.0.1:PORT", as hamlib's network models take it.
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

    // What `rigctl -m 2 -r ADDRESS command...` (or rotctl) prints, trimmed; the client's
    // program: "rigctl" or "rotctl".
    std::string Ask(const QString& client, const QStringList& command) const {
        QProcess ask;
        ask.start(client,
                  QStringList{"-m", "2", "-r", QString::fromStdString(Address())} + command);
        EXPECT_TRUE(ask.waitForFinished(test::kWaitMs));
        return QString::fromLocal8Bit(ask.readAllStandardOutput()).trimmed().toStdString();
    }

private:
    QString program_;
    quint16 port_ = 0;
    QProcess process_;
};

} // namespace velkor::stand_ins
