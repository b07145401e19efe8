/*
 * Turns watch hits and lost links into requests for attention and desktop notifications while the
 * window is not the active one. Both go through Alert, which asks for attention each time but
 * leaves it to the throttle whether a notification is shown at once. When one is held back, the
 * single-shot timer runs until it is due and ShowDue fetches it. Times come from the steady clock,
 * so setting the system clock does not disturb the quiet time.
 */
#include "ui/window/background_alerter.h"

#include "core/text/windows1252.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace velkor {

std::string NotificationSummary(const WatchNotification& notification) {
    return notification.sender.empty() ? std::string("Watch text seen")
                                       : Windows1252ToUtf8(notification.sender);
}

std::string NotificationBody(const WatchNotification& notification) {
    std::string body;
    // The limit counts received bytes before the conversion, so the UTF-8 text may be longer than
    // 300 bytes. A line of exactly 300 stays whole and gets no ellipsis.
    if (notification.line.size() > kNotificationBodyLimit) {
        // One character a byte: the cut never splits a character.
        body = Windows1252ToUtf8(
            std::string_view(notification.line).substr(0, kNotificationBodyLimit));
        body += "\u2026";
    } else {
        body = Windows1252ToUtf8(notification.line);
    }
    if (notification.more > 0) {
        body += "\n(and " + std::to_string(notification.more) + " more)";
    }
    return body;
}

BackgroundAlerter::BackgroundAlerter(QWidget& window, DesktopNotifier* notifier,
                                     std::chrono::milliseconds quietTime)
    : QObject(&window), window_(window), notifier_(notifier), throttle_(quietTime) {
    dueTimer_.setSingleShot(true);
    connect(&dueTimer_, &QTimer::timeout, this, &BackgroundAlerter::ShowDue);
}

void BackgroundAlerter::WatchHit(const std::string& sender, const std::string& line) {
    Alert(sender, line);
}

void BackgroundAlerter::LinkLost(const Windows1252Text& status) {
    Alert("Link lost", status.Bytes());
}

void BackgroundAlerter::Alert(const std::string& sender, const std::string& line) {
    if (window_.isActiveWindow()) {
        return; // the user sees the red mark
    }
    ++attentionRequests_;
    QApplication::alert(&window_);
    if (notifier_ == nullptr) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (auto shown = throttle_.Offer({sender, line, 0}, now)) {
        Show(*shown);
    } else if (auto due = throttle_.DueAt(); due && !dueTimer_.isActive()) {
        // Rounded up to whole milliseconds, so that 4.2 ms left become 5 and the timer does not
        // fire before the notification is due. A due time already past gives a negative wait,
        // which is raised to 0.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - now);
        dueTimer_.start(std::max(wait, std::chrono::milliseconds(0)));
    }
}

void BackgroundAlerter::ShowDue() {
    if (auto due = throttle_.TakeDue(std::chrono::steady_clock::now())) {
        Show(*due);
    } else if (auto at = throttle_.DueAt()) {
        // Reached when the timer fires and nothing can be taken yet. Waiting at least 1 ms keeps
        // the timer from firing over and over without a pause.
        dueTimer_.start(std::max(
            std::chrono::ceil<std::chrono::milliseconds>(*at - std::chrono::steady_clock::now()),
            std::chrono::milliseconds(1)));
    }
}

// Uses the notifier without a test: Alert returns before it offers anything to the throttle when
// there is none, so nothing can be shown or come due.
void BackgroundAlerter::Show(const WatchNotification& notification) {
    notifier_->Notify(NotificationSummary(notification), NotificationBody(notification));
}

} // namespace velkor
