/*
 * Turns one received line into a DxSpot, or into nothing when the line fits no known form.
 * ParseDxSpot strips the line end and tries the chat form, the "DX de" cluster form and the listed
 * form in that order, keeping the first that parses. The first two share AfterDxDe, and all three
 * end in FrequencyCallComment, which checks the frequency and the call. The locators are searched
 * last, because the cluster and listed forms still change the comment after it is first set.
 */
#include "core/spots/dx_spot.h"

#include "core/spots/band_plan.h"
#include "core/spots/maidenhead.h"
#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"
#include "core/text/blank_words.h"

#include <charconv>

namespace velkor {
namespace {

// "HHMM" of a valid time of day.
bool IsTimeOfDay(std::string_view digits) {
    if (digits.size() != 4 || !IsAsciiDigit(digits[0]) || !IsAsciiDigit(digits[1]) ||
        !IsAsciiDigit(digits[2]) || !IsAsciiDigit(digits[3])) {
        return false;
    }
    const int hours = (digits[0] - '0') * 10 + (digits[1] - '0');
    // The hour is checked as a number and the minute by its tens digit alone: "2359" passes,
    // "2400" and "1260" do not.
    return hours < 24 && digits[2] < '6';
}

// "HHMMZ" in either letter case.
bool IsZuluTime(std::string_view word) {
    return word.size() == 5 && AsciiUpper(word[4]) == 'Z' && IsTimeOfDay(word.substr(0, 4));
}

// "14-Dec-2026": day, month's three letters, year.
bool IsDate(std::string_view word) {
    const std::size_t first = word.find('-');
    const std::size_t second = word.rfind('-');
    // In "14-Dec-2026" the hyphens are at 2 and 6, which leaves three characters between them and
    // four after. A one-digit day passes too. Only the shape is tested, not whether the day or
    // month exists.
    if (first == std::string_view::npos || first == second || first == 0 || first > 2 ||
        second - first != 4 || word.size() - second - 1 != 4) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool wanted = i == first || i == second ? word[i] == '-'
                            : i > first && i < second ? IsAsciiLetter(word[i])
                                                      : IsAsciiDigit(word[i]);
        if (!wanted) {
            return false;
        }
    }
    return true;
}

std::optional<double> Kilohertz(std::string_view word) {
    // The leading digit and the loop below leave only digits and points for from_chars, so signs,
    // exponents such as "1e5" and words such as "inf" are refused.
    if (word.empty() || word.size() > 15 || !IsAsciiDigit(word.front())) {
        return std::nullopt;
    }
    for (char c : word) {
        if (!IsAsciiDigit(c) && c != '.') {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at a second point, so "14.074.5" ends early and is refused by the
    // comparison with the word's end. Zero is refused as well.
    if (error != std::errc() || end != word.data() + word.size() || !(value > 0.0) || value > 1e9) {
        return std::nullopt;
    }
    return value;
}

// The locators among the comment's words; a path "JO60>JN79" (or "JO60-JN79") gives both, and
// its second is the DX station's.
void FindLocators(DxSpot& spot) {
    // rest, word and pathEnd are views into spot.comment, so the comment must stay unchanged until
    // this function is done.
    std::string_view rest = spot.comment;
    std::string_view pathEnd;
    while (!rest.empty()) {
        std::string_view word = NextWord(rest);
        while (!word.empty() && (word.front() == '(' || word.front() == '[')) {
            word.remove_prefix(1);
        }
        // Runs until no such mark is left, so "(JO60)," loses the comma and then the bracket.
        while (!word.empty() && (word.back() == ',' || word.back() == ';' || word.back() == ')' ||
                                 word.back() == ']' || word.back() == '.')) {
            word.remove_suffix(1);
        }
        const std::size_t mark = word.find_first_of(">-");
        if (mark != std::string_view::npos) {
            const std::string_view from = word.substr(0, mark);
            const std::string_view to = word.substr(mark + 1);
            // A word with a mark counts only when both halves are locators; otherwise nothing is
            // taken from it.
            if (IsLocator(from) && IsLocator(to)) {
                spot.locators.push_back(NormalLocator(from));
                spot.locators.push_back(NormalLocator(to));
                if (pathEnd.empty()) {
                    pathEnd = to;
                }
            }
        } else if (IsLocator(word)) {
            spot.locators.push_back(NormalLocator(word));
        }
    }
    // A path outranks a single locator even when that came earlier: "JN79 JO60>JO70" lists all
    // three and gives JO70. Of several paths the first decides.
    if (!pathEnd.empty()) {
        spot.locator = NormalLocator(pathEnd);
    } else if (!spot.locators.empty()) {
        spot.locator = spot.locators.front();
    }
}

// Frequency and DX call from the front of rest; the comment is what is left.
std::optional<DxSpot> FrequencyCallComment(std::string_view rest) {
    const std::string_view frequency = NextWord(rest);
    const auto kilohertz = Kilohertz(frequency);
    const std::string_view call = NextWord(rest);
    if (!kilohertz || !IsSpotCallsign(call)) {
        return std::nullopt;
    }
    DxSpot spot;
    spot.frequency = frequency;
    spot.kilohertz = *kilohertz;
    // A frequency outside every band still makes a spot, with an empty band name.
    spot.band = BandOfKilohertz(*kilohertz);
    spot.dxCall = call;
    spot.comment = TrimBlanks(rest);
    return spot;
}

// "SPOTTER: FREQ DXCALL comment", what follows "DX de ".
std::optional<DxSpot> AfterDxDe(std::string_view rest) {
    rest = TrimBlanks(rest);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view spotter = TrimBlanks(rest.substr(0, colon));
    if (!IsSpotCallsign(spotter)) {
        return std::nullopt;
    }
    auto spot = FrequencyCallComment(rest.substr(colon + 1));
    if (spot) {
        spot->spotter = spotter;
    }
    return spot;
}

// The cluster form ends with the time, maybe followed by the spotter's locator.
void TakeTrailingTime(DxSpot& spot) {
    std::string_view comment = spot.comment;
    std::string_view last = LastWord(comment);
    if (IsLocator(last)) {
        std::string_view beforeLocator = comment;
        const std::string_view time = LastWord(beforeLocator);
        // With "CQ 1234Z JO60" the comment becomes "CQ" and the time "1234". The spotter's locator
        // goes too, so FindLocators cannot take it for the DX station's. Without a time before it,
        // the locator stays in the comment.
        if (IsZuluTime(time)) {
            spot.time = time.substr(0, 4);
            spot.comment = std::string(beforeLocator);
        }
        return;
    }
    if (IsZuluTime(last)) {
        // last is a view into the comment, so the time is taken before the comment is replaced.
        spot.time = last.substr(0, 4);
        spot.comment = std::string(comment);
    }
}

std::optional<DxSpot> InChatSpot(std::string_view line) {
    // What the formatter shows as a spot: four digits, then "DX DE" at the seventh character.
    if (line.size() < 11 || !IsAsciiDigit(line[0]) || !IsAsciiDigit(line[1]) ||
        !IsAsciiDigit(line[2]) || !IsAsciiDigit(line[3]) ||
        !StartsWithAsciiLower(line.substr(6), "dx de")) {
        return std::nullopt;
    }
    // "DX de" fills positions 6 to 10, so the spotter starts at 11; the length check above keeps
    // this substr in range.
    auto spot = AfterDxDe(line.substr(11));
    // Four digits that are no time of day, such as "9912", still leave a spot, only without a
    // time.
    if (spot && IsTimeOfDay(line.substr(0, 4))) {
        spot->time = line.substr(0, 4);
    }
    return spot;
}

std::optional<DxSpot> ClusterSpot(std::string_view line) {
    // The caller has already matched these six characters, so the line is long enough.
    auto spot = AfterDxDe(line.substr(6)); // after "DX de "
    if (spot) {
        TakeTrailingTime(*spot);
    }
    return spot;
}

// "FREQ DXCALL DD-Mon-YYYY HHMMZ comment <SPOTTER>".
std::optional<DxSpot> ListedSpot(std::string_view line) {
    std::string_view rest = line;
    const std::string_view frequency = NextWord(rest);
    const std::string_view call = NextWord(rest);
    const std::string_view date = NextWord(rest);
    const std::string_view time = NextWord(rest);
    if (!IsDate(date) || !IsZuluTime(time)) {
        return std::nullopt;
    }
    std::string_view spotterWord = LastWord(rest);
    // Fewer than three characters would leave nothing between the brackets.
    if (spotterWord.size() < 3 || spotterWord.front() != '<' || spotterWord.back() != '>') {
        return std::nullopt;
    }
    spotterWord = spotterWord.substr(1, spotterWord.size() - 2);
    if (!IsSpotCallsign(spotterWord)) {
        return std::nullopt;
    }
    // Only the first two words are passed on, which keeps the date and time out of the comment; it
    // is set below from what lies between the time and the spotter.
    auto spot = FrequencyCallComment(std::string(frequency) + ' ' + std::string(call));
    if (spot) {
        spot->spotter = spotterWord;
        spot->time = time.substr(0, 4);
        spot->comment = rest;
    }
    return spot;
}

} // namespace

bool IsSpotCallsign(std::string_view text) {
    if (text.size() < 3 || text.size() > 20) {
        return false;
    }
    bool letter = false;
    bool digit = false;
    for (char c : text) {
        letter = letter || IsAsciiLetter(c);
        digit = digit || IsAsciiDigit(c);
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '/' && c != '-' && c != '#') {
            return false;
        }
    }
    // Both kinds are required, so a plain word or a bare number is no callsign.
    return letter && digit;
}

std::optional<DxSpot> ParseDxSpot(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.size() > kLongestSpotLine || line.size() < 11) {
        return std::nullopt;
    }
    // Gets the untrimmed line, because this form depends on fixed positions; the other two forms
    // may have blanks in front.
    std::optional<DxSpot> spot = InChatSpot(line);
    const std::string_view trimmed = TrimBlanks(line);
    if (!spot && StartsWithAsciiLower(trimmed, "dx de ")) {
        spot = ClusterSpot(trimmed);
    }
    if (!spot && !trimmed.empty() && IsAsciiDigit(trimmed.front())) {
        spot = ListedSpot(trimmed);
    }
    if (spot) {
        FindLocators(*spot);
    }
    return spot;
}

} // namespace velkor
