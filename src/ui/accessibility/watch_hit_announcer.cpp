/*
 * Sends watch hits through a throttle that either hands one back to say now or names a time when
 * one is due. A single-shot timer waits for that time and asks the throttle again; both paths end
 * in Announce, which renames and reshows one hidden widget.
 */
#include "ui/accessibility/watch_hit_announcer.h"

#include "platform/qt/qt_text.h"

#include <QAccessible>
#include <QWidget>
#include <algorithm>

namespace velkor {

QString WatchHitAnnouncement(const WatchNotification& hit) {
    // Without a sender the text runs "Watch hit: the line".
    QString said = QStringLiteral("Watch hit");
    if (!hit.sender.empty()) {
        said += QStringLiteral(" from ") + ToQString(hit.sender);
    }
    said += QStringLiteral(": ") + ToQString(hit.line);
    if (hit.more > 0) {
        said += QStringLiteral(" (and %1 more)").arg(hit.more);
    }
    return said;
}

WatchHitAnnouncer::WatchHitAnnouncer(QWidget& window, std::chrono::milliseconds quietTime)
    : QObject(&window), announcement_(new QWidget(&window)), throttle_(quietTime) {
    announcement_->setObjectName(QStringLiteral("WatchHitAnnouncement"));
    announcement_->setGeometry(0, 0, 0, 0);
    announcement_->setFocusPolicy(Qt::NoFocus);
    announcement_->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcement_->hide();
    dueTimer_.setSingleShot(true);
    connect(&dueTimer_, &QTimer::timeout, this, &WatchHitAnnouncer::AnnounceDue);
}

void WatchHitAnnouncer::WatchHit(const std::string& sender, const std::string& line) {
    const auto now = std::chrono::steady_clock::now();
    if (auto now_said = throttle_.Offer({sender, line, 0}, now)) {
        // A timer already running is left alone, so a stream of hits cannot keep pushing the
        // announcement back.
        Announce(*now_said);
    } else if (auto due = throttle_.DueAt(); due && !dueTimer_.isActive()) {
        dueTimer_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*due - now),
                                 std::chrono::milliseconds(0)));
    }
}

void WatchHitAnnouncer::AnnounceDue() {
    const auto now = std::chrono::steady_clock::now();
    // The timer may fire slightly before the due time by the steady clock. The throttle then gives
    // nothing, and the timer is started again for the rest, at least 1 ms, so that it does not
    // spin at zero.
    if (auto due = throttle_.TakeDue(now)) {
        Announce(*due);
    } else if (auto at = throttle_.DueAt()) {
        dueTimer_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*at - now),
                                 std::chrono::milliseconds(1)));
    }
}

void WatchHitAnnouncer::Announce(const WatchNotification& hit) {
    // A notification that becomes showing is presented by screen readers; one that is shown
    // already is hidden first, so that each hit shows it again.
    announcement_->setAccessibleName(WatchHitAnnouncement(hit));
    // Comes after the name is set, so the text is in place when the widget shows.
    announcement_->hide();
    announcement_->show();
}

} // namespace velkor
