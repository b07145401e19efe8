// Clicks on our desktop notifications: the Notifications service answers each Notify with the
// notification's id and later signals ActionInvoked(id, "default") when the user clicks one.
// Only the ids of our own notifications count; the last few are remembered.
#pragma once

#include <QDBusPendingCall>
#include <QObject>
#include <deque>
#include <functional>

namespace velkor {

class NotificationClicks final : public QObject {
    Q_OBJECT

public:
    NotificationClicks();

    void SetClicked(std::function<void()> clicked) { clicked_ = std::move(clicked); }
    // The answer to a Notify call: its id is ours.
    void Track(const QDBusPendingCall& notify);

private slots:
    void ActionInvoked(uint id, const QString& actionKey);

private:
    std::function<void()> clicked_;
    std::deque<uint> ids_;
    bool listening_ = false;
};

} // namespace velkor
