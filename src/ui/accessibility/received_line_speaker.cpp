/*
 * Turns each read of received HTML into plain text lines and gathers them in a digest, which the
 * notice empties when it may speak. WatchHit only queues; the AppendLine call that follows matches
 * the queue against its lines and uses it up, so hits have to be reported before their read is
 * appended.
 */
#include "ui/accessibility/received_line_speaker.h"

#include "platform/qt/qt_text.h"
#include "ui/accessibility/spoken_notice.h"

#include <QTextDocumentFragment>
#include <QWidget>
#include <utility>

namespace velkor {

QString DisplayLineText(const std::string& lineHtml) {
    QString text = QTextDocumentFragment::fromHtml(ToQString(lineHtml)).toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text.trimmed();
}

ReceivedLineSpeaker::ReceivedLineSpeaker(QWidget& window)
    : QObject(&window),
      notice_(new SpokenNotice(window, QStringLiteral("LineAnnouncement"),
                               [this] { return QString::fromStdString(digest_.Take()); })) {}

QWidget* ReceivedLineSpeaker::Notice() const {
    return notice_->Notice();
}

std::optional<Failure> ReceivedLineSpeaker::AppendLine(const std::string& lineHtml) {
    // Emptied before the speaking check, so hits queued while silent are dropped and cannot mark a
    // line of a later read.
    std::vector<QString> hits = std::exchange(hitLines_, {});
    if (!speaking_) {
        return std::nullopt;
    }
    // A read may hold several lines: each is one line to tell, and a line is a hit when it
    // holds the next hit line the watch told of.
    std::size_t nextHit = 0;
    const QString text = DisplayLineText(lineHtml);
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        // Matching goes in order: with hits A, B and lines A, x, B, line x leaves nextHit at 1 and
        // B still finds its hit.
        const bool hit = nextHit < hits.size() && trimmed.contains(hits[nextHit]);
        if (hit) {
            ++nextHit;
        }
        digest_.Add(trimmed.toStdString(), hit);
    }
    if (!text.isEmpty()) {
        notice_->Poke();
    }
    return std::nullopt;
}

void ReceivedLineSpeaker::WatchHit(const std::string&, const std::string& line) {
    hitLines_.push_back(ToQString(line));
}

} // namespace velkor
