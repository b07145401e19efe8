// A notification object of a window that screen readers present when it shows, without moving
// the focus. Every notice of the program speaks through one queue (speech_queue.h), under its
// topic: what it says is taken from its source only when its turn comes, so that the source
// may merge what came meanwhile (the last status wins; hits and lines become one summary).
#pragma once

#include "core/chat/speech_queue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

namespace velkor {

class SpokenNotice;

// The queue of the program's windows: the one of the top-most window, made on first use.
class SpeechChannel final : public QObject {
    Q_OBJECT

public:
    static SpeechChannel& Of(QWidget& widget);

    void SetTiming(SpeechTiming timing) { queue_ = SpeechQueue(timing); }
    void Add(SpokenNotice& notice);
    void Poke(SpokenNotice& notice);
    void Drop(SpokenNotice& notice);

private:
    explicit SpeechChannel(QObject& owner);
    void Run();
    bool Pending(SpeechTopic topic) const;

    SpeechQueue queue_;
    std::vector<QPointer<SpokenNotice>> notices_;
    QTimer due_;
};

class SpokenNotice final : public QObject {
    Q_OBJECT

public:
    // take gives what to say now, or an empty text for nothing. The notification object is a
    // child of window, without size or focus, named objectName.
    SpokenNotice(QWidget& window, const QString& objectName, std::function<QString()> take,
                 SpeechTopic topic);

    // The source has something new: said when the topic's turn comes.
    void Poke();
    // What the source had to say is stale: nothing is said for it.
    void Drop();
    QWidget* Notice() const { return notice_; }
    SpeechTopic Topic() const { return topic_; }

private:
    friend class SpeechChannel;
    // What the source gives now, shown; its length (0: nothing said).
    qsizetype Speak();

    QWidget* notice_;
    std::function<QString()> take_;
    SpeechTopic topic_;
    QPointer<SpeechChannel> channel_;
    bool pending_ = false;
};

} // namespace velkor
