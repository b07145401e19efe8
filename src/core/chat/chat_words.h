// Words of the chat that the user can act on: callsigns (address, watch, ask for the locator)
// and the locator that a "/SET QRA" line gives the server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

// A callsign in any letter case: a prefix of one to three letters and digits with at least
// one letter, a digit, and one to four letters ("OK1ZVW", "2E0ABC", "S50A"), with parts
// joined by "/" allowed around it ("DL7ZQM/P", "F/G4XQJ"). Locators and numbers are not.
bool IsChatCallsign(std::string_view word);
std::string UpperCallsign(std::string_view word);

// The locator of a sent line "/SET QRA locator" (any letter case, blanks between the words),
// upper-case; nullopt for any other line or a word that is no locator.
std::optional<std::string> LocatorOfSetQra(std::string_view line);

} // namespace velkor
