// Letter case of ASCII words such as HTML's tag and attribute names: only A-Z and a-z fold;
// every other byte, Windows-1252 letters included, is compared as it is.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// A-Z become a-z; the length never changes, so positions carry over.
std::string AsciiLowerCase(std::string_view text);
// a-z become A-Z; likewise.
std::string AsciiUpperCase(std::string_view text);

// Whether text, in any ASCII letter case, is lower (given in lower case).
bool EqualsAsciiLower(std::string_view text, std::string_view lower);

// Whether text, in any ASCII letter case, begins with lowerStart (given in lower case).
bool StartsWithAsciiLower(std::string_view text, std::string_view lowerStart);

// Whether text, in any ASCII letter case, ends with lowerEnd (given in lower case).
bool EndsWithAsciiLower(std::string_view text, std::string_view lowerEnd);

} // namespace velkor
