#include "platform/desktop/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace velkor {

DBusNotifier::DBusNotifier(QString applicationName)
    : applicationName_(std::move(applicationName)) {}

void DBusNotifier::Notify(const std::string& summary, const std::string& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // A service may read the summary and the body as simple markup: received text must show
    // as it is.
    const QString plainSummary = QString::fromStdString(summary).toHtmlEscaped();
    const QString plainBody = QString::fromStdString(body).toHtmlEscaped();
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("velkor-client"));
    call << applicationName_ << 0u << QStringLiteral("velkor-client") << plainSummary << plainBody
         << QStringList{QStringLiteral("default"), QStringLiteral("Show")} << hints << -1;
    // No reply is waited for: it comes later with the id that a click will name; a missing
    // service answers with an error that nobody needs.
    call.setAutoStartService(false);
    clicks_.Track(bus.asyncCall(call));
}

void DBusNotifier::SetClicked(std::function<void()> clicked) {
    clicks_.SetClicked(std::move(clicked));
}

} // namespace velkor
