/*
 * Decides by form alone whether a word is a callsign, and reads the locator out of a typed set-QRA
 * command. A callsign is split at its slashes: one part must have the full base form, the others
 * need only be short and alphanumeric. The command is read word by word, each step shortening the
 * text that is left.
 */
#include "core/chat/chat_words.h"

#include "core/spots/maidenhead.h"
#include "core/text/ascii_chars.h"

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
    // A six-character locator would pass the test below: JO91WM reads as prefix JO9, digit 1 and
    // suffix WM.
    if (word.size() < 3 || word.size() > 8 || IsLocator(word)) {
        return false;
    }
    // Several places are tried because a prefix may itself hold a digit: S51AB fails at the 5,
    // since the suffix 1AB is not all letters, and fits at the 1 with prefix S5. The bound leaves
    // at least one character for the suffix.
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

// Takes the word off the front of text; an empty result means that no word is left.
std::string_view NextWord(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') {
        ++end;
    }
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

bool EqualsNoCase(std::string_view text, std::string_view upper) {
    return UpperCallsign(text) == upper;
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
        // Only the first part of base form counts as the base; a later one must pass as a short
        // part. EA8/G4ABC/P is accepted, while G4ABC/G4ABC fails on its second half, which is over
        // four characters. An empty part, as after a final slash, also fails.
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
    std::string upper(word);
    for (char& c : upper) {
        c = AsciiUpper(c);
    }
    return upper;
}

std::optional<std::string> LocatorOfSetQra(std::string_view line) {
    std::string_view rest = line;
    if (!EqualsNoCase(NextWord(rest), "/SET") || !EqualsNoCase(NextWord(rest), "QRA")) {
        return std::nullopt;
    }
    const std::string_view locator = NextWord(rest);
    // A fourth word rejects the whole line, but blanks at the end do not.
    if (!IsLocator(locator) || !NextWord(rest).empty()) {
        return std::nullopt;
    }
    return NormalLocator(locator);
}

} // namespace velkor
