/*
 * Gathers watch hits in a digest and pokes a notice, whose callback takes the digest's text when
 * its turn comes. While held, hits still enter the digest but no turn is asked for.
 */
#include "ui/accessibility/watch_hit_announcer.h"

#include "platform/qt/qt_text.h"
#include "ui/accessibility/spoken_notice.h"

#include <QWidget>

namespace velkor {

WatchHitAnnouncer::WatchHitAnnouncer(QWidget& window)
    : QObject(&window), notice_(new SpokenNotice(
                            window, QStringLiteral("WatchHitAnnouncement"),
                            [this] { return ToQString(digest_.Take()); }, SpeechTopic::Hits)) {}

QWidget* WatchHitAnnouncer::Announcement() const {
    return notice_->Notice();
}

void WatchHitAnnouncer::WatchHit(const std::string& sender, const std::string& line) {
    digest_.Add(sender, line);
    if (!held_) {
        notice_->Poke();
    }
}

void WatchHitAnnouncer::Hold() {
    held_ = true;
    notice_->Drop();
}

// Hits gathered while held lead to a single Poke, and to none when the digest is empty.
void WatchHitAnnouncer::Release(bool sayHeld) {
    held_ = false;
    if (!sayHeld) {
        digest_.Clear();
    } else if (digest_.Count() > 0) {
        notice_->Poke();
    }
}

} // namespace velkor
