/*
 * Two gates in a row: countdown texts must first wait out kCountdownStep, then a sentence equal to
 * the last one said is dropped.
 */
#include "connection/status_speech.h"

namespace velkor {

bool IsCountdownStatus(const std::string& status) {
    return status.starts_with("Reconnecting in ");
}

bool StatusSpeech::ShouldSay(const std::string& status, const std::string& sentence,
                             TimePoint now) {
    if (IsCountdownStatus(status)) {
        if (countdownSaid_ && now - *countdownSaid_ < kCountdownStep) {
            return false;
        }
        countdownSaid_ = now;
    } else {
        // Lets a new countdown pass the time gate at once, however recent the last.
        countdownSaid_.reset();
    }
    if (sentence == lastSaid_) {
        return false;
    }
    lastSaid_ = sentence;
    return true;
}

} // namespace velkor
