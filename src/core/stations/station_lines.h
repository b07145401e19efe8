// What one received line tells about the stations on the chat: the heading, the entries and
// the end of the answer to "/SHOW USER", a log-in or log-out notice, a station going away or
// coming back, the answer to "/SHOW LOC CALL", a chat line's sender, a spot's spotter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velkor {

// "Users in the 144 chat:" (callsigns may follow on the same line).
struct UserListHeading {
    std::vector<std::string> callsigns;
};
// One line of the list: "G4XQJ  Nigel  IO91  (away)"; the locator "-" is none.
struct UserListEntry {
    std::string callsign;
    std::string name;
    std::string locator;
    bool away = false;
};
// "12 users", "1 user", "No users".
struct UserListEnd {};
// "G4XQJ (Nigel, IO91) has logged in", "SM5QXT has logged out".
struct LogNotice {
    std::string callsign;
    std::string name;
    std::string locator;
    bool loggedIn = true;
};
// "OZ1XQV (Bent) is away", "OZ1XQV is back".
struct HereNotice {
    std::string callsign;
    bool here = true;
};
// "G4XQJ: IO91".
struct LocatorAnswer {
    std::string callsign;
    std::string locator;
};
// "1835 G4XQJ Nigel> text": the sender, heard now.
struct ChatSender {
    std::string callsign;
    std::string name;
};
// A DX spot: the spotter was heard; the locators of the spotter and of the DX station.
struct SpotStations {
    std::string spotter;
    std::string spotterLocator;
    std::string dxCall;
    std::string dxLocator;
};

using StationLine = std::variant<UserListHeading, UserListEntry, UserListEnd, LogNotice, HereNotice,
                                 LocatorAnswer, ChatSender, SpotStations>;

// The longest name kept; a longer one is cut.
inline constexpr std::size_t kLongestStationName = 40;

// A line without its line end. inUserList: the lines since a heading may be entries; outside
// a list an entry-like line is nothing. nullopt for a line that tells nothing of stations.
std::optional<StationLine> ReadStationLine(std::string_view line, bool inUserList);

} // namespace velkor
