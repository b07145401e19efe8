#include "ui/accessibility/status_speaker.h"

#include "connection/status_texts.h"
#include "platform/qt/qt_text.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/accessibility/status_bar_accessible.h"

#include <QLabel>
#include <utility>

namespace velkor {

StatusSpeaker::StatusSpeaker(QWidget& window, QLabel& status, std::function<Target()> connectTarget)
    : QObject(&window), status_(status), connectTarget_(std::move(connectTarget)),
      notice_(new SpokenNotice(
          window, QStringLiteral("StatusAnnouncement"),
          [this] { return std::exchange(waiting_, QString()); }, SpeechTopic::Status)) {
    status_.setProperty(kConnectionStateProperty, ToQString(SummaryText(summary_)));
}

void StatusSpeaker::StatusShown(const std::string& status) {
    if (status == status_text::kSending || status == status_text::kSent) {
        return; // a send's progress: nothing new about the connection, nothing said
    }
    Target target;
    if (status == status_text::kConnecting) {
        target = connectTarget_();
    }
    summary_ = Summarise(summary_, status, target.host, target.callsign);
    const QString said = ToQString(SummaryText(summary_));
    status_.setProperty(kConnectionStateProperty, said);
    // The newest state replaces what waited; a countdown's step between the spoken ones
    // replaces a step still waiting for its turn, and leaves nothing waiting else; a state
    // said already leaves nothing waiting either.
    if (speech_.ShouldSay(status, said.toStdString(), std::chrono::steady_clock::now())) {
        waiting_ = said;
        notice_->Poke();
    } else if (!waiting_.isEmpty() && IsCountdownStatus(status)) {
        waiting_ = said;
    } else if (waiting_ != said) {
        waiting_.clear();
        notice_->Drop();
    }
}

QWidget* StatusSpeaker::Notice() const {
    return notice_->Notice();
}

} // namespace velkor
