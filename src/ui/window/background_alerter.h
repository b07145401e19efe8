// A watch hit while the window is in the background: the window asks for attention (the
// taskbar entry flashes, or the window is marked urgent) and, when a notifier is given, a
// desktop notification shows the sender and the line, at most one per quiet time.
#pragma once

#include "core/chat/notification_throttle.h"
#include "core/interfaces/desktop_notifier.h"
#include "core/interfaces/watch_alert.h"
#include "core/text/windows1252_text.h"

#include <QObject>
#include <QTimer>
#include <cstddef>

class QWidget;

namespace velkor {

class BackgroundAlerter final : public QObject, public WatchAlert {
    Q_OBJECT

public:
    BackgroundAlerter(QWidget& window, DesktopNotifier* notifier,
                      std::chrono::milliseconds quietTime = std::chrono::seconds(5));

    void WatchHit(const std::string& sender, const std::string& line) override;
    // A link on the chat lost while the window is in the background: the same attention and
    // notification, under the same quiet time. status is the status line's text.
    void LinkLost(const Windows1252Text& status);

    int AttentionRequests() const { return attentionRequests_; }

private:
    void Alert(const std::string& summary, const std::string& line);
    void Show(const WatchNotification& notification);
    void ShowDue();

    QWidget& window_;
    DesktopNotifier* notifier_;
    NotificationThrottle throttle_;
    QTimer dueTimer_;
    int attentionRequests_ = 0;
};

// The longest line a notification shows, in received characters; a longer one is cut and
// ends in an ellipsis.
inline constexpr std::size_t kNotificationBodyLimit = 300;

// The notification's title and text, UTF-8.
std::string NotificationSummary(const WatchNotification& notification);
std::string NotificationBody(const WatchNotification& notification);

} // namespace velkor
