// The freedesktop Notifications service, as far as Notify goes, on its own connection to the
// private test bus: window tests see what the desktop would have shown.
#pragma once

#include "support/test_time.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTest>
#include <vector>

namespace velkor::stand_ins {

class FakeNotifications final : public QDBusVirtualObject {
public:
    struct Shown {
        QString application, summary, body;
        QStringList actions;
    };

    FakeNotifications() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName)) {}
    ~FakeNotifications() override {
        bus_.unregisterObject(kPath);
        bus_.unregisterService(kService);
        QDBusConnection::disconnectFromBus(kName);
    }
    FakeNotifications(const FakeNotifications&) = delete;
    FakeNotifications& operator=(const FakeNotifications&) = delete;

    // Tests running at the same time queue for the name: each has the service to itself.
    bool Register() {
        if (!bus_.isConnected() || !bus_.registerVirtualObject(kPath, this)) {
            return false;
        }
        QDBusConnectionInterface& names = *bus_.interface();
        names.registerService(kService, QDBusConnectionInterface::QueueService,
                              QDBusConnectionInterface::DontAllowReplacement);
        return QTest::qWaitFor(
            [&] { return names.serviceOwner(kService).value() == bus_.baseService(); },
            test::ScaledMs(60000));
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("Notify") || message.arguments().size() != 8) {
            return false;
        }
        const QVariantList args = message.arguments();
        shown.push_back(
            {args[0].toString(), args[3].toString(), args[4].toString(), args[5].toStringList()});
        connection.send(message.createReply(QVariant::fromValue(uint(shown.size()))));
        return true;
    }

    // The user clicks the notification with this id (1 for the first shown): its default action.
    void Click(uint id) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, "ActionInvoked");
        signal << id << QStringLiteral("default");
        bus_.send(signal);
    }

    std::vector<Shown> shown;

private:
    static inline const QString kName = QStringLiteral("fake-notifications");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
    QDBusConnection bus_;
};

} // namespace velkor::stand_ins
