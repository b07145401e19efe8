// The one order in which the client speaks to a screen reader. Each topic holds at most one
// thing to say, and what it says is taken only when its turn comes, so a topic says its newest
// state and whatever went stale meanwhile is never said. One thing is said at a time: the next
// waits until the one before has had time to be spoken (its length at a screen reader's usual
// rate; the connection's state half of that), and the traffic's topics wait as long again after
// it (at least a pause), so that speech never runs behind the traffic and keys and questions
// still get a word in.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

namespace velkor {

// In order of precedence: what the user just asked for (a find result, a list entry), the
// connection's state, the watch hits, the received lines.
enum class SpeechTopic { Reply, Status, Hits, Lines };
inline constexpr std::size_t kSpeechTopicCount = 4;

struct SpeechTiming {
    std::chrono::milliseconds perCharacter{
        150}; // espeak-ng at its default rate: calls spelled, numbers said in words
    std::chrono::milliseconds trafficPause{2000};
};

class SpeechQueue {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit SpeechQueue(SpeechTiming timing = {}) : timing_(timing) {}

    // The topic has something new to say.
    void Mark(SpeechTopic topic) { marked_[Index(topic)] = true; }
    // What the topic had to say is stale: nothing of it is said.
    void Drop(SpeechTopic topic) { marked_[Index(topic)] = false; }
    // The topic whose turn it is now, unmarked; nothing when none may speak yet.
    std::optional<SpeechTopic> Next(TimePoint now);
    // The topic spoke a text of this many characters at now (an empty text: nothing said).
    void Said(SpeechTopic topic, std::size_t characters, TimePoint now);
    // When Next may give a topic; nothing when none is marked.
    std::optional<TimePoint> NextAt() const;

private:
    static std::size_t Index(SpeechTopic topic) { return static_cast<std::size_t>(topic); }
    TimePoint FreeAt(SpeechTopic topic) const;

    SpeechTiming timing_;
    std::array<bool, kSpeechTopicCount> marked_{};
    TimePoint spokenUntil_{}; // when the last thing said is over
    TimePoint trafficFrom_{}; // when the traffic's topics may speak again
    TimePoint statusFrom_{};  // when the connection's state may be said
};

} // namespace velkor
