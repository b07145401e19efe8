/*
 * Lets the notices under one top-most widget take turns through a shared queue. A notice's Poke
 * marks it pending and its topic in the queue, then Run asks the queue which topic may speak, and
 * Speak takes the text from the source and shows it as the accessible name of a widget without
 * size. When a topic has to wait, a single-shot timer calls Run again at the time the queue names.
 */
#include "ui/accessibility/spoken_notice.h"

#include <QWidget>
#include <algorithm>
#include <chrono>

namespace velkor {

SpeechChannel::SpeechChannel(QObject& owner) : QObject(&owner) {
    setObjectName(QStringLiteral("SpeechChannel"));
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &SpeechChannel::Run);
}

SpeechChannel& SpeechChannel::Of(QWidget& widget) {
    QWidget* top = &widget;
    while (top->parentWidget() != nullptr) {
        top = top->parentWidget();
    }
    // The channel is a direct child of the top-most widget, so later calls find it by its type and
    // it is deleted with that widget.
    auto* channel = top->findChild<SpeechChannel*>(QString(), Qt::FindDirectChildrenOnly);
    return channel != nullptr ? *channel : *new SpeechChannel(*top);
}

void SpeechChannel::Add(SpokenNotice& notice) {
    std::erase_if(notices_, [](const QPointer<SpokenNotice>& n) { return n.isNull(); });
    notices_.emplace_back(&notice);
}

void SpeechChannel::Poke(SpokenNotice& notice) {
    notice.pending_ = true;
    queue_.Mark(notice.Topic());
    Run();
}

void SpeechChannel::Drop(SpokenNotice& notice) {
    notice.pending_ = false;
    // Another notice may still wait under the same topic, so the topic leaves the queue only when
    // none is pending.
    if (!Pending(notice.Topic())) {
        queue_.Drop(notice.Topic());
    }
}

bool SpeechChannel::Pending(SpeechTopic topic) const {
    return std::ranges::any_of(notices_, [topic](const QPointer<SpokenNotice>& n) {
        return !n.isNull() && n->pending_ && n->Topic() == topic;
    });
}

void SpeechChannel::Run() {
    const auto now = std::chrono::steady_clock::now();
    while (const auto topic = queue_.Next(now)) {
        // One notice speaks per turn, the earliest added first; an empty text is reported to the
        // queue as length 0.
        for (const QPointer<SpokenNotice>& notice : notices_) {
            if (!notice.isNull() && notice->pending_ && notice->Topic() == *topic) {
                notice->pending_ = false;
                queue_.Said(*topic, static_cast<std::size_t>(notice->Speak()), now);
                break;
            }
        }
        // A second notice pending under this topic needs a turn of its own.
        if (Pending(*topic)) {
            queue_.Mark(*topic);
        }
    }
    due_.stop();
    if (const auto at = queue_.NextAt()) {
        // Rounding down would wake Run before the queue's time: 2.3 ms left gives 3 ms, and a time
        // already reached gives 1 ms.
        due_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*at - now),
                            std::chrono::milliseconds(1)));
    }
}

SpokenNotice::SpokenNotice(QWidget& window, const QString& objectName,
                           std::function<QString()> take, SpeechTopic topic)
    : QObject(&window), notice_(new QWidget(&window)), take_(std::move(take)), topic_(topic),
      channel_(&SpeechChannel::Of(window)) {
    notice_->setObjectName(objectName);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->hide();
    channel_->Add(*this);
}

void SpokenNotice::Poke() {
    if (!channel_.isNull()) {
        channel_->Poke(*this);
    }
}

void SpokenNotice::Drop() {
    if (!channel_.isNull()) {
        channel_->Drop(*this);
    }
}

qsizetype SpokenNotice::Speak() {
    const QString said = take_();
    if (said.isEmpty()) {
        return 0;
    }
    // A notification that becomes showing is presented; one that is shown already is hidden
    // first, so that each text shows it again.
    notice_->setAccessibleName(said);
    notice_->hide();
    notice_->show();
    return said.size();
}

} // namespace velkor
