/*
 * Gathers received lines into a digest that a notice speaks, and holds speech back during the
 * burst after a connect. WatchHit notes a hit and the next AppendLine looks for it in its text, so
 * the hit must be reported before its line is appended. While the burst is open AppendLine gathers
 * and counts without poking the notice; EndBurst, called by the timer and after each count, closes
 * the burst or arms the timer again.
 */
#include "ui/accessibility/received_line_speaker.h"

#include "platform/qt/qt_text.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/accessibility/watch_hit_announcer.h"

#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace velkor {

QString DisplayLineText(const std::string& lineHtml) {
    QString text = QTextDocumentFragment::fromHtml(ToQString(lineHtml)).toPlainText();
    // AppendLine compares character by character, so a no-break space would keep a line from
    // matching a hit written with a plain blank.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text.trimmed();
}

ReceivedLineSpeaker::ReceivedLineSpeaker(QWidget& window)
    : QObject(&window), notice_(new SpokenNotice(
                            window, QStringLiteral("LineAnnouncement"),
                            [this] {
                                // A summary goes before the digest and is handed out once: the
                                // exchange empties it, and the next call takes the digest.
                                if (!burstSummary_.isEmpty()) {
                                    return std::exchange(burstSummary_, QString());
                                }
                                return QString::fromStdString(digest_.Take());
                            },
                            SpeechTopic::Lines)) {
    burstTimer_.setSingleShot(true);
    connect(&burstTimer_, &QTimer::timeout, this, &ReceivedLineSpeaker::EndBurst);
}

QWidget* ReceivedLineSpeaker::Notice() const {
    return notice_->Notice();
}

void ReceivedLineSpeaker::Connected() {
    burst_.Begin(std::chrono::steady_clock::now());
    if (hits_ != nullptr) {
        hits_->Hold();
    }
    EndBurst(); // arms the timer
}

void ReceivedLineSpeaker::EndBurst() {
    const auto now = std::chrono::steady_clock::now();
    if (const auto ending = burst_.End(now)) {
        // Told only where lines or hits are spoken at all (not with SpeakLines=OFF).
        const bool summarised = !ending->summary.empty() && (speaking_ || hits_ != nullptr);
        if (hits_ != nullptr) {
            hits_->Release(!summarised);
        }
        if (summarised) {
            // The summary stands for the burst's lines; left in the digest, they would be spoken
            // after it as well.
            digest_ = ReceivedLineDigest();
            burstSummary_ = QString::fromStdString(ending->summary);
            notice_->Poke();
        } else if (speaking_) {
            // No summary, so the lines gathered during the burst are spoken now.
            notice_->Poke();
        }
        return;
    }
    if (const auto at = burst_.EndsAt()) {
        // Rounded up, so that the timer does not fire just before the end: 2.3 ms left waits 3 ms,
        // and an end already past waits 1 ms.
        burstTimer_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*at - now),
                                   std::chrono::milliseconds(1)));
    }
}

std::optional<Failure> ReceivedLineSpeaker::AppendLine(const std::string& lineHtml) {
    // Empties the list, so a hit that matches no line here is not carried over to the next read.
    std::vector<QString> hits = std::exchange(hitLines_, {});
    // A read may hold several lines: each is one line to tell, and a line is a hit when it
    // holds the next hit line the watch told of.
    std::size_t nextHit = 0;
    std::size_t lines = 0;
    const QString text = DisplayLineText(lineHtml);
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        ++lines;
        // Hits are matched in the order they came: with hits A and B, the lines X, A, B are marked
        // no, yes, yes.
        const bool hit = nextHit < hits.size() && trimmed.contains(hits[nextHit]);
        if (hit) {
            ++nextHit;
        }
        if (speaking_) {
            digest_.Add(trimmed.toStdString(), hit);
        }
    }
    if (burst_.Open()) {
        // Counts the hits the watch told of, whether or not a line matched them.
        burst_.Add(lines, hits.size(), std::chrono::steady_clock::now());
        EndBurst();
        return std::nullopt;
    }
    if (speaking_ && lines > 0) {
        notice_->Poke();
    }
    return std::nullopt;
}

void ReceivedLineSpeaker::WatchHit(const std::string&, const std::string& line) {
    hitLines_.push_back(ToQString(line));
}

} // namespace velkor
