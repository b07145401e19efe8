// Desktop notifications through the freedesktop Notifications service on the session bus.
// The call does not wait for an answer; without a bus or a service nothing happens.
#pragma once

#include "core/interfaces/desktop_notifier.h"
#include "platform/desktop/notification_clicks.h"

#include <QString>

namespace velkor {

class DBusNotifier final : public DesktopNotifier {
public:
    explicit DBusNotifier(QString applicationName = QStringLiteral("Velkor's Telnet client"));

    void Notify(const std::string& summary, const std::string& body) override;
    // A click on a notification (its default action) calls clicked.
    void SetClicked(std::function<void()> clicked) override;

private:
    QString applicationName_;
    NotificationClicks clicks_;
};

} // namespace velkor
