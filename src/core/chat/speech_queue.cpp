#include "core/chat/speech_queue.h"

#include <algorithm>

namespace velkor {

SpeechQueue::TimePoint SpeechQueue::FreeAt(SpeechTopic topic) const {
    switch (topic) {
    case SpeechTopic::Reply:
        return {}; // asked for: said at once
    case SpeechTopic::Status:
        // The screen reader queues it behind what it says; waiting half of that keeps a
        // state from waiting long, and still lets a newer state replace it meanwhile.
        return statusFrom_;
    case SpeechTopic::Hits:
    case SpeechTopic::Lines:
        break;
    }
    return std::max(spokenUntil_, trafficFrom_);
}

std::optional<SpeechTopic> SpeechQueue::Next(TimePoint now) {
    for (std::size_t i = 0; i < kSpeechTopicCount; ++i) {
        const auto topic = static_cast<SpeechTopic>(i);
        if (marked_[i] && now >= FreeAt(topic)) {
            marked_[i] = false;
            return topic;
        }
    }
    return std::nullopt;
}

void SpeechQueue::Said(SpeechTopic topic, std::size_t characters, TimePoint now) {
    if (characters == 0) {
        return;
    }
    const auto speaking = timing_.perCharacter * static_cast<long long>(characters);
    spokenUntil_ =
        std::max(spokenUntil_, now + std::chrono::duration_cast<TimePoint::duration>(speaking));
    statusFrom_ = now + speaking / 2;
    if (topic == SpeechTopic::Hits || topic == SpeechTopic::Lines) {
        trafficFrom_ =
            spokenUntil_ + std::max<std::chrono::milliseconds>(speaking, timing_.trafficPause);
    }
}

std::optional<SpeechQueue::TimePoint> SpeechQueue::NextAt() const {
    std::optional<TimePoint> at;
    for (std::size_t i = 0; i < kSpeechTopicCount; ++i) {
        if (marked_[i]) {
            const TimePoint free = FreeAt(static_cast<SpeechTopic>(i));
            at = at ? std::min(*at, free) : free;
        }
    }
    return at;
}

} // namespace velkor
