/*
 * Sorts one received line into a typed result: a chat sender, a log or away notice, a part of the
 * user list, a locator answer, or the stations of a spot. ReadStationLine strips the line end,
 * asks KindOfLine, and tries other text against the parsers in an order that matters, since a
 * loose form would also accept lines of a stricter one. A parser answers nullopt for a line that
 * is not its own. No state is kept here: the caller tells through inUserList whether a list is
 * under way.
 */
#include "core/stations/station_lines.h"

#include "core/chat/chat_words.h"
#include "core/chat/line_pieces.h"
#include "core/spots/dx_spot.h"
#include "core/spots/maidenhead.h"
#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"
#include "core/text/blank_words.h"

namespace velkor {
namespace {

std::string Name(std::string_view text) {
    text = TrimBlanks(text);
    return std::string(text.substr(0, kLongestStationName));
}

std::string Locator(std::string_view word) {
    return IsLocator(word) ? NormalLocator(word) : std::string();
}

// "CALL" or "CALL (Name, LOC)" or "CALL (Name)" before the notice's words.
std::optional<LogNotice> WhoOfNotice(std::string_view who) {
    who = TrimBlanks(who);
    const std::string_view call = NextWord(who);
    if (!IsChatCallsign(call)) {
        return std::nullopt;
    }
    who = TrimBlanks(who);
    LogNotice notice{UpperCallsign(call), {}, {}, true};
    if (who.empty()) {
        return notice;
    }
    if (who.size() < 2 || who.front() != '(' || who.back() != ')') {
        return std::nullopt;
    }
    std::string_view inside = who.substr(1, who.size() - 2);
    // The last comma is the one that counts, so a name may hold commas itself: "(Club, North,
    // JN79)" gives the name "Club, North". When no locator follows it, the whole text is the name.
    const std::size_t comma = inside.rfind(',');
    if (comma != std::string_view::npos && IsLocator(TrimBlanks(inside.substr(comma + 1)))) {
        notice.locator = Locator(TrimBlanks(inside.substr(comma + 1)));
        inside = inside.substr(0, comma);
    } else if (IsLocator(TrimBlanks(inside))) {
        notice.locator = Locator(TrimBlanks(inside));
        inside = {};
    }
    notice.name = Name(inside);
    return notice;
}

std::optional<StationLine> Notice(std::string_view line) {
    struct Ending {
        std::string_view words;
        bool logNotice;
        bool on;
    };
    static constexpr Ending kEndings[] = {
        {" has logged in", true, true},
        {" has logged out", true, false},
        {" is away", false, false},
        {" is back", false, true},
    };
    for (const Ending& ending : kEndings) {
        if (!EndsWithAsciiLower(line, ending.words)) {
            continue;
        }
        // Once an ending fits, the line is decided: a bad callsign or bracket in front of it gives
        // nullopt, as no other ending can fit the same line.
        auto notice = WhoOfNotice(line.substr(0, line.size() - ending.words.size()));
        if (!notice) {
            return std::nullopt;
        }
        // Away and back notices carry only the callsign; a name or locator in the brackets is read
        // and dropped.
        if (!ending.logNotice) {
            return HereNotice{notice->callsign, ending.on};
        }
        notice->loggedIn = ending.on;
        return *notice;
    }
    return std::nullopt;
}

std::optional<StationLine> Heading(std::string_view line) {
    if (!StartsWithAsciiLower(line, "users in the ")) {
        return std::nullopt;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos ||
        !EndsWithAsciiLower(TrimBlanks(line.substr(0, colon)), " chat")) {
        return std::nullopt;
    }
    UserListHeading heading;
    std::string_view rest = line.substr(colon + 1);
    while (!rest.empty()) {
        // Words that are no callsigns are skipped, and a heading without callsigns is still a
        // heading.
        const std::string_view word = NextWord(rest);
        if (IsChatCallsign(word)) {
            heading.callsigns.push_back(UpperCallsign(word));
        }
    }
    return heading;
}

bool IsListEnd(std::string_view line) {
    std::string_view rest = line;
    const std::string_view count = NextWord(rest);
    rest = TrimBlanks(rest);
    if (!(EqualsAsciiLower(rest, "users") || EqualsAsciiLower(rest, "user")) || count.empty()) {
        return false;
    }
    if (EqualsAsciiLower(count, "no")) {
        return true;
    }
    for (char c : count) {
        if (!IsAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}

// Reads from both ends: the callsign in front, then "(away)" and the locator from the back, and
// what is left is the name. "OK1ZVW Club Station JN79 (away)" gives the name "Club Station".
std::optional<StationLine> Entry(std::string_view line) {
    std::string_view rest = line;
    const std::string_view call = NextWord(rest);
    if (!IsChatCallsign(call)) {
        return std::nullopt;
    }
    UserListEntry entry{UpperCallsign(call), {}, {}, false};
    // LastWord shortens the view it is given, so it works on a copy, which replaces rest only when
    // the word was the one sought.
    std::string_view copy = rest;
    if (EqualsAsciiLower(LastWord(copy), "(away)")) {
        entry.away = true;
        rest = copy;
    }
    copy = rest;
    const std::string_view last = LastWord(copy);
    // "-" stands for no locator: Locator turns it into an empty text, and taking it off here keeps
    // it out of the name.
    if (last == "-" || IsLocator(last)) {
        entry.locator = Locator(last);
        rest = copy;
    }
    entry.name = Name(rest);
    return entry;
}

std::optional<StationLine> LocAnswer(std::string_view line) {
    std::string_view rest = line;
    std::string_view call = NextWord(rest);
    rest = TrimBlanks(rest);
    // Two characters at least, so that something is left once the colon is cut; a blank inside
    // rest means further words, as in ordinary text.
    if (call.size() < 2 || call.back() != ':' || rest.find_first_of(" \t") != std::string::npos) {
        return std::nullopt;
    }
    call.remove_suffix(1);
    if (!IsChatCallsign(call) || !IsLocator(rest)) {
        return std::nullopt;
    }
    return LocatorAnswer{UpperCallsign(call), Locator(rest)};
}

std::optional<StationLine> Spot(std::string_view line) {
    const auto spot = ParseDxSpot(line);
    if (!spot) {
        return std::nullopt;
    }
    SpotStations stations;
    if (IsChatCallsign(spot->spotter)) {
        stations.spotter = UpperCallsign(spot->spotter);
    }
    if (IsChatCallsign(spot->dxCall)) {
        stations.dxCall = UpperCallsign(spot->dxCall);
        stations.dxLocator = spot->locator;
    }
    // A path "JO60>JN79" puts the spotter's locator first.
    if (spot->locators.size() >= 2 && spot->locator == spot->locators[1]) {
        // JN79 is then the DX station's locator and equals locators[1], which leaves JO60 for the
        // spotter. Two different locators without a path fail the test, since locator is then the
        // first.
        stations.spotterLocator = spot->locators[0];
    }
    // One usable callsign is enough; the field of the other stays empty.
    if (stations.spotter.empty() && stations.dxCall.empty()) {
        return std::nullopt;
    }
    return stations;
}

} // namespace

std::optional<StationLine> ReadStationLine(std::string_view line, bool inUserList) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.size() > kLongestSpotLine) {
        return std::nullopt; // no line of these forms is long
    }
    switch (KindOfLine(line)) {
    case ChunkKind::DxSpot:
        return Spot(line);
    // A chat line is settled here and does not reach the parsers below, so a message that ends in
    // "is away" is not read as a notice.
    case ChunkKind::ChatLine: {
        const LinePieces pieces = CutLine(line);
        std::string_view prompt = pieces.prompt;
        const std::string_view call = NextWord(prompt);
        if (!IsChatCallsign(call)) {
            return std::nullopt;
        }
        return ChatSender{UpperCallsign(call), Name(prompt)};
    }
    case ChunkKind::OtherText:
        break;
    }
    const std::string_view trimmed = TrimBlanks(line);
    if (auto heading = Heading(trimmed)) {
        return heading;
    }
    // Has to come before Entry: inside a list, "OK1ZVW is away" would otherwise become an entry
    // with the name "is away".
    if (auto notice = Notice(trimmed)) {
        return notice;
    }
    // Entry takes nearly any line that begins with a callsign, so it is tried only inside a list,
    // and after IsListEnd. A line that is neither goes on to the forms below.
    if (inUserList) {
        if (IsListEnd(trimmed)) {
            return UserListEnd{};
        }
        if (auto entry = Entry(trimmed)) {
            return entry;
        }
    }
    if (auto answer = LocAnswer(trimmed)) {
        return answer;
    }
    return Spot(trimmed);
}

} // namespace velkor
