// Which states of the connection a screen reader is told: each change, never the same sentence
// twice in a row ("Connected" once, when it happens), and of the reconnect countdown
// ("Reconnecting in 20 s") its start and then at most one step every 10 seconds.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace velkor {

class StatusSpeech {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds kCountdownStep{10};

    // The status line shows status, which means sentence: true when sentence is to be said.
    bool ShouldSay(const std::string& status, const std::string& sentence, TimePoint now);

private:
    std::string lastSaid_;
    std::optional<TimePoint> countdownSaid_; // while counting down: when a step was said
};

// "Reconnecting in 20 s" and the like.
bool IsCountdownStatus(const std::string& status);

} // namespace velkor
