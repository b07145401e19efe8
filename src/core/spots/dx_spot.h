// DX spots in the chat's received lines: the in-chat form ("1453Z DX de SP9XQZ: 1296150.0
// OK1ZVW JN79 559 both"), the cluster form ("DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 1453Z")
// and the lines of the server's DX list ("1296150.0 OK1ZVW 14-Dec-2026 1453Z JN79 559
// <SP9XQZ>"). Any other line is no spot; a line from a remote sender can give no more than a
// spot whose texts are parts of the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

struct DxSpot {
    std::string time; // "HHMM" UTC, or empty when the line gives no valid time
    std::string spotter;
    std::string frequency; // as received, in kHz
    double kilohertz = 0;
    std::string band; // BandOfKilohertz, empty outside the band plan
    std::string dxCall;
    // The locators of the comment, upper-case, in their order ("JO60>JN79" gives both).
    std::vector<std::string> locators;
    // The DX station's locator: the second of a path "JO60>JN79", else the comment's first.
    std::string locator;
    std::string comment; // without the blanks at its ends
};

// Longer lines are never spots: a spot is a short line, and the table keeps its texts.
inline constexpr std::size_t kLongestSpotLine = 512;

// The line without its line end (CR and LF are cut from its end).
std::optional<DxSpot> ParseDxSpot(std::string_view line);

// Callsigns as spots carry them: letters, digits and "/", "-", "#", at least one letter and
// one digit, 3 to 20 characters.
bool IsSpotCallsign(std::string_view text);

} // namespace velkor
