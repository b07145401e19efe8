/*
 * Reduces lines of HTML to plain text, gathers them in a digest and pokes a notice, whose callback
 * takes the digest's text. WatchHit marks the next AppendLine call, so it must come before the
 * line it concerns.
 */
#include "ui/received_line_speaker.h"

#include "platform/qt_text.h"
#include "ui/spoken_notice.h"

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
    // Reset before the speaking check, so that a mark on a line that stays unspoken cannot pass to
    // a later one.
    const bool hit = std::exchange(nextIsHit_, false);
    if (!speaking_) {
        return std::nullopt;
    }
    const QString text = DisplayLineText(lineHtml);
    if (!text.isEmpty()) {
        digest_.Add(text.toStdString(), hit);
        notice_->Poke();
    }
    return std::nullopt;
}

void ReceivedLineSpeaker::WatchHit(const std::string&, const std::string&) {
    nextIsHit_ = true;
}

} // namespace velkor
