/*
 * Limits how often a source is heard. Poke speaks at once or leaves it to a single-shot timer;
 * both ways end in Speak, which pulls the text and shows the widget anew.
 */
#include "ui/accessibility/spoken_notice.h"

#include <QWidget>
#include <algorithm>

namespace velkor {

SpokenNotice::SpokenNotice(QWidget& window, const QString& objectName,
                           std::function<QString()> take, std::chrono::milliseconds quietTime)
    : QObject(&window), notice_(new QWidget(&window)), take_(std::move(take)),
      quietTime_(quietTime) {
    notice_->setObjectName(objectName);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->hide();
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &SpokenNotice::Speak);
}

void SpokenNotice::Poke() {
    const auto now = std::chrono::steady_clock::now();
    // With a quiet time of 1000 ms, a poke 300 ms after the last text starts a 700 ms timer, and
    // further pokes leave that timer running.
    if (!lastSaid_ || now - *lastSaid_ >= quietTime_) {
        due_.stop();
        Speak();
    } else if (!due_.isActive()) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(*lastSaid_ + quietTime_ - now);
        due_.start(std::max(left, std::chrono::milliseconds(1)));
    }
}

void SpokenNotice::Speak() {
    const QString said = take_();
    // An empty take leaves lastSaid_ as it was, so it starts no new quiet time.
    if (said.isEmpty()) {
        return;
    }
    // A notification that becomes showing is presented; one that is shown already is hidden
    // first, so that each text shows it again.
    notice_->setAccessibleName(said);
    notice_->hide();
    notice_->show();
    lastSaid_ = std::chrono::steady_clock::now();
}

} // namespace velkor
