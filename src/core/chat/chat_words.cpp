/*
 * Recognises callsigns by their shape alone and picks the locator out of a "/SET QRA" command. A
 * callsign is split at its slashes: one part must have the full base shape, and the others need
 * only be short runs of letters and digits.
 */
#include "core/chat/chat_words.h"

#include "core/spots/maidenhead.h"
#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"
#include "core/text/blank_words.h"

namespace velkor {
namespace {

bool AllLetters(std::string_view text) {
    for (char c : text) {
        if (!IsAsciiLetter(c)) {
            return false;
        }
    }
    return true;
}

// The callsign without "/" parts: prefix, the digit, the letters after it.
bool IsBaseCallsign(std::string_view word) {
    // Locators are ruled out first because some fit the pattern below: "JO62QM" would pass as
    // prefix "JO6", digit "2" and suffix "QM".
    if (word.size() < 3 || word.size() > 8 || IsLocator(word)) {
        return false;
    }
    // A prefix may hold digits too, so each possible place of the separating digit is tried.
    // "S50A" fails at the "5", since "0A" is not all letters, and passes at the "0". The bound on
    // digit + 1 keeps at least one letter for the suffix.
    for (std::size_t digit = 1; digit <= 3 && digit + 1 < word.size(); ++digit) {
        const std::string_view prefix = word.substr(0, digit);
        const std::string_view suffix = word.substr(digit + 1);
        bool prefixHasLetter = false;
        bool prefixFits = true;
        for (char c : prefix) {
            prefixHasLetter = prefixHasLetter || IsAsciiLetter(c);
            prefixFits = prefixFits && (IsAsciiLetter(c) || IsAsciiDigit(c));
        }
        if (IsAsciiDigit(word[digit]) && prefixHasLetter && prefixFits && suffix.size() <= 4 &&
            AllLetters(suffix)) {
            return true;
        }
    }
    return false;
}

bool IsCallsignPart(std::string_view part) {
    if (part.empty() || part.size() > 4) {
        return false;
    }
    for (char c : part) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsChatCallsign(std::string_view word) {
    if (word.size() > 20) {
        return false;
    }
    bool base = false;
    std::string_view rest = word;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // After the base is found, a further part must pass the short test, so "OK1ZVW/DL7ZQM" is
        // refused. An empty part, as in "DL7ZQM/", fails both tests.
        if (IsBaseCallsign(part) && !base) {
            base = true;
        } else if (!IsCallsignPart(part)) {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return base;
}

std::string UpperCallsign(std::string_view word) {
    return AsciiUpperCase(word);
}

std::optional<std::string> LocatorOfSetQra(std::string_view line) {
    std::string_view rest = line;
    if (!EqualsAsciiLower(NextWord(rest), "/set") || !EqualsAsciiLower(NextWord(rest), "qra")) {
        return std::nullopt;
    }
    const std::string_view locator = NextWord(rest);
    // The locator must be the last word: "/set qra JO62QM now" gives nullopt.
    if (!IsLocator(locator) || !NextWord(rest).empty()) {
        return std::nullopt;
    }
    return NormalLocator(locator);
}

} // namespace velkor
