// A watch hit told to assistive technology, so that colour and sound are not its only signs:
// a notification object of the window takes the sender and the line as its name and shows,
// which a screen reader presents. At most one per second; hits in between are counted into
// the next one ("and 2 more").
#pragma once

#include "core/chat/notification_throttle.h"
#include "core/interfaces/watch_alert.h"

#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

namespace velkor {

class WatchHitAnnouncer final : public QObject, public WatchAlert {
    Q_OBJECT

public:
    // The announcement object is a child of window, without size or focus.
    explicit WatchHitAnnouncer(QWidget& window,
                               std::chrono::milliseconds quietTime = std::chrono::seconds(1));

    void WatchHit(const std::string& sender, const std::string& line) override;
    // The object that carries the announcement.
    QWidget* Announcement() const { return announcement_; }

private:
    void Announce(const WatchNotification& hit);
    void AnnounceDue();

    QWidget* announcement_;
    NotificationThrottle throttle_;
    QTimer dueTimer_;
};

// What is said: "Watch hit from Q0ABC: the line", "(and 2 more)" when hits were counted in.
QString WatchHitAnnouncement(const WatchNotification& hit);

} // namespace velkor
