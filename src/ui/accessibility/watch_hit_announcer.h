// A watch hit told to assistive technology, so that colour and sound are not its only signs:
// a notification object of the window says the sender and the line when the speech queue
// gives the hits their turn; hits that came meanwhile are said as one ("5 watch hits: last
// from PA3XKV Henk: ..."). While held (the burst after a login) hits are only counted.
#pragma once

#include "core/chat/watch_hit_digest.h"
#include "core/interfaces/watch_alert.h"

#include <QObject>

class QWidget;

namespace velkor {

class SpokenNotice;

class WatchHitAnnouncer final : public QObject, public WatchAlert {
    Q_OBJECT

public:
    // The announcement object is a child of window, without size or focus.
    explicit WatchHitAnnouncer(QWidget& window);

    void WatchHit(const std::string& sender, const std::string& line) override;
    // The object that carries the announcement.
    QWidget* Announcement() const;

    // Hits are kept unsaid until Release; Release(false) forgets them (a summary told them).
    void Hold();
    void Release(bool sayHeld);

private:
    WatchHitDigest digest_;
    SpokenNotice* notice_;
    bool held_ = false;
};

} // namespace velkor
