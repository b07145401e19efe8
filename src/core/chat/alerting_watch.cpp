/*
 * Reports a line when its body is judged, so that one alert can carry both prompt and body.
 * FindPromptHit stores the prompt and whether it alerted, and the next FindBodyHit uses and clears
 * both, so the prompt has to be asked first.
 */
#include "core/chat/alerting_watch.h"

#include "core/text/trim_spaces.h"

#include <string_view>

namespace velkor {

void AlertingWatch::BeginRead() {
    // A prompt left without a body by the previous read must not be joined to this read's first
    // body.
    prompt_.clear();
    promptAlert_ = false;
    watch_.BeginRead();
}

PromptHit AlertingWatch::FindPromptHit(const std::string& promptText) {
    const PromptHit answer = watch_.FindPromptHit(promptText);
    prompt_ = promptText;
    promptAlert_ = answer == PromptHit::Alert;
    return answer;
}

std::optional<BodyHit> AlertingWatch::FindBodyHit(const std::string& bodyText) {
    std::optional<BodyHit> hit = watch_.FindBodyHit(bodyText);
    if (alert_ != nullptr && (hit || promptAlert_)) {
        alert_->WatchHit(prompt_, HitLine(bodyText, hit));
    }
    // The body is the last question about a line: the next line has a prompt of its own.
    prompt_.clear();
    promptAlert_ = false;
    return hit;
}

std::string HitLine(const std::string& bodyText, const std::optional<BodyHit>& hit) {
    const std::string_view body = bodyText;
    const std::size_t at = hit ? hit->position - 1 : body.find_first_not_of("\r\n> ");
    if (at == std::string_view::npos || at >= body.size()) {
        return {};
    }
    const std::size_t before = body.find_last_of("\r\n", at);
    const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = body.find_first_of("\r\n", at);
    std::string_view line = body.substr(begin, end == std::string_view::npos ? end : end - begin);
    // A ">" that is itself the start of the hit stays. For "> hi there" with a hit at position 3,
    // it is dropped and "hi there" remains.
    if (!line.empty() && line.front() == '>' && !(hit && hit->position - 1 == begin)) {
        line.remove_prefix(1);
    }
    return std::string(TrimSpaces(line));
}

} // namespace velkor
