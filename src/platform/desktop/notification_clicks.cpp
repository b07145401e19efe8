/*
 * Ties clicks reported on the session bus to the notifications this client sent. Track subscribes
 * to the click signal and files the id from each valid Notify reply in ids_; ActionInvoked then
 * calls clicked_ only for an id still held there.
 */
#include "platform/desktop/notification_clicks.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <algorithm>

namespace velkor {
namespace {

constexpr std::size_t kRememberedIds = 32;

} // namespace

NotificationClicks::NotificationClicks() = default;

void NotificationClicks::Track(const QDBusPendingCall& notify) {
    // A failed connect leaves listening_ false, so the next Track tries again; after a success the
    // check keeps a second connection from running the slot twice per click.
    if (!listening_) {
        // QtDBus takes its signal connections by slot name only.
        listening_ = QDBusConnection::sessionBus().connect(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"), this,
            SLOT(ActionInvoked(uint, QString)));
    }
    auto* watcher = new QDBusPendingCallWatcher(notify, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isValid()) {
                    ids_.push_back(reply.value());
                    // The oldest id goes first: the 33rd pushes out the first, whose click is then
                    // ignored.
                    if (ids_.size() > kRememberedIds) {
                        ids_.pop_front();
                    }
                }
                finished->deleteLater();
            });
}

void NotificationClicks::ActionInvoked(uint id, const QString& actionKey) {
    if (actionKey == QLatin1String("default") && clicked_ &&
        std::find(ids_.begin(), ids_.end(), id) != ids_.end()) {
        clicked_();
    }
}

} // namespace velkor
