// A D-Bus session bus of the test's own (a real dbus-daemon, with no services to start), and a
// service on it that takes a well-known name and never answers a call: a desktop service that
// hangs, as a stuck secret service does. A child process is pointed at the bus through
// DBUS_SESSION_BUS_ADDRESS, since a process makes its session bus connection once.
#pragma once

#include "support/temp_folder.h"
#include "support/test_time.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace velkor::stand_ins {

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        const QString config = QString::fromStdString((folder_.path() / "bus.conf").string());
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=" +
            QByteArray::fromStdString(folder_.path().string()) +
            "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
            "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
            "<allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        daemon_.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
        EXPECT_TRUE(daemon_.waitForStarted(test::kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return daemon_.canReadLine(); }, test::kWaitMs));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        EXPECT_FALSE(address_.isEmpty());
    }
    ~PrivateSessionBus() {
        daemon_.kill();
        daemon_.waitForFinished(test::kWaitMs);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // What DBUS_SESSION_BUS_ADDRESS takes.
    const QString& Address() const { return address_; }

private:
    test::TempFolder folder_;
    QProcess daemon_;
    QString address_;
};

// Owns `name` on the bus and takes every call to any of its objects without a reply.
class SilentService final : public QDBusVirtualObject {
public:
    SilentService(const QString& busAddress, const QString& name)
        : bus_(QDBusConnection::connectToBus(busAddress, kConnectionName)) {
        EXPECT_TRUE(bus_.isConnected());
        EXPECT_TRUE(bus_.registerVirtualObject("/", this, QDBusConnection::SubPath));
        EXPECT_TRUE(bus_.registerService(name));
    }
    ~SilentService() override {
        bus_.unregisterObject("/", QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(kConnectionName);
    }
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override {
        ++calls;
        return true; // taken, and never answered
    }

    std::atomic<int> calls = 0; // the calls it took (counted on the D-Bus thread)

private:
    static inline const QString kConnectionName = QStringLiteral("silent-service");
    QDBusConnection bus_;
};

} // namespace velkor::stand_ins
