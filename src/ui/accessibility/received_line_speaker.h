// Every received line told to assistive technology, when the user asks for it (SpeakLines=ALL):
// the display lines on their way to the chat page, as plain text, through a notification
// object when the speech queue gives the lines their turn; what comes meanwhile is merged, and
// a burst summarised (core/chat/received_line_digest.h). A line in which the watch hit is said
// as a watch hit. Whatever SpeakLines says, the burst after a connection is made is told once,
// as a count (core/chat/login_burst.h), and the watch-hit announcer is held meanwhile.
#pragma once

#include "core/chat/login_burst.h"
#include "core/chat/received_line_digest.h"
#include "core/interfaces/line_sink.h"
#include "core/interfaces/watch_alert.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace velkor {

class SpokenNotice;
class WatchHitAnnouncer;

class ReceivedLineSpeaker final : public QObject, public LineSink, public WatchAlert {
    Q_OBJECT

public:
    // Silent until Start; the notification object is a child of window.
    explicit ReceivedLineSpeaker(QWidget& window);

    void Start() { speaking_ = true; }
    // The announcer of the hits, held during the burst after a connection is made.
    void SetHitAnnouncer(WatchHitAnnouncer* hits) { hits_ = hits; }
    // The connection is made: its burst begins.
    void Connected();
    QWidget* Notice() const;

    // LineSink: the display lines of one read (Windows-1252 HTML) before the chat page takes
    // them; each line is told on its own.
    std::optional<Failure> AppendLine(const std::string& lineHtml) override;
    // WatchAlert: the watch hit in a line of the read that comes next.
    void WatchHit(const std::string& sender, const std::string& line) override;

private:
    void EndBurst();

    bool speaking_ = false;
    std::vector<QString> hitLines_; // the lines of the coming read that hit, in order
    ReceivedLineDigest digest_;
    LoginBurst burst_;
    QString burstSummary_;
    WatchHitAnnouncer* hits_ = nullptr;
    QTimer burstTimer_;
    SpokenNotice* notice_;
};

// A display line's text as it reads: the markup gone, entities resolved, a line break per
// received line break, without the blanks at its ends.
QString DisplayLineText(const std::string& lineHtml);

} // namespace velkor
