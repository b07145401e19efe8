/*
 * Adds hits for the user's own callsign to those of a wrapped TextWatch. BeginRead fixes an
 * upper-case copy of the callsign, and the prompt and body checks both compare with that copy
 * until the next BeginRead. An empty copy, because the watch is off or the callsign is blank,
 * leaves the wrapped watch's answers as they are.
 */
#include "core/chat/addressed_watch.h"

#include "core/text/blank_words.h"
#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"

#include <utility>

namespace velkor {

AddressedWatch::AddressedWatch(TextWatch& watch, const LoginStatus& login,
                               std::function<std::string()> ownCallsign, bool on)
    : watch_(watch), login_(login), ownCallsign_(std::move(ownCallsign)), on_(on) {}

void AddressedWatch::BeginRead() {
    watch_.BeginRead();
    upperCallsign_ = on_ ? UpperCase(TrimSpaces(ownCallsign_())) : std::string();
}

PromptHit AddressedWatch::FindPromptHit(const std::string& promptText) {
    const PromptHit answer = watch_.FindPromptHit(promptText);
    // An Alert stands even on the user's own line; any other answer gives way to Own when the
    // callsign matches.
    if (answer == PromptHit::Alert || upperCallsign_.empty()) {
        return answer;
    }
    // "PA0ABC Jan": the sender's callsign is the prompt's first word.
    const std::string_view prompt = promptText;
    const std::string_view first = prompt.substr(0, prompt.find_first_of(" \t"));
    return UpperCase(first) == upperCallsign_ ? PromptHit::Own : answer;
}

std::optional<BodyHit> AddressedWatch::FindBodyHit(const std::string& bodyText) {
    std::optional<BodyHit> hit = watch_.FindBodyHit(bodyText);
    // PlayWarning below sounds just for a hit added here, and none is added before login.
    if (hit || upperCallsign_.empty() || !login_.LoggedIn()) {
        return hit;
    }
    hit = AddressedHit(bodyText, upperCallsign_);
    if (hit) {
        watch_.PlayWarning();
    }
    return hit;
}

std::optional<BodyHit> AddressedHit(std::string_view bodyText, std::string_view upperCallsign) {
    if (upperCallsign.empty() || bodyText.empty() || bodyText.front() != '>') {
        return std::nullopt;
    }
    std::size_t open = 1;
    while (open < bodyText.size() && IsBlank(bodyText[open])) {
        ++open;
    }
    if (open >= bodyText.size() || bodyText[open] != '(') {
        return std::nullopt;
    }
    const std::size_t close = bodyText.find(')', open);
    // Allows up to 63 characters beyond the callsign's length between the brackets, so a far-off
    // ")" ends the test before a long stretch is upper-cased.
    if (close == std::string_view::npos || close - open > upperCallsign.size() + 64) {
        return std::nullopt;
    }
    const std::string_view inside = TrimBlanks(bodyText.substr(open + 1, close - open - 1));
    if (UpperCase(inside) != upperCallsign) {
        return std::nullopt;
    }
    // For "> (PA0ABC) hi", open is 2 and close is 9, giving position 3 and length 8.
    return BodyHit{kAddressedToYouSlot, open + 1, close - open + 1};
}

} // namespace velkor
