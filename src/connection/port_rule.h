// The port rule: the number at the start of the SERVER Port text, rounded to a whole number
// with an exact half going to the even neighbour; a result beyond 32 bits is failure 6.
#pragma once

#include "core/interfaces/failure.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velkor {

constexpr long kOverflowErrorNumber = 6;
inline const char* const kOverflowDescription = "Overflow";

struct PortReading {
    std::int32_t port = 0;
    std::optional<Failure> failure; // set (6, "Overflow") when the number does not fit
};

// Reading rules, all in plain ASCII, with no limit on the number of digits:
//  - leading spaces and tabs are skipped; nothing else is skipped, anywhere;
//  - then an optional "+" or "-";
//  - then decimal digits, optionally a "." and more digits (at least one digit in all:
//    "23", "23.", ".5", "-0.5");
//  - then optionally an exponent: "E" or "e", an optional sign, and at least one digit
//    ("2.3e1" is 23); an "e" that no digit follows ends the number before the "e";
//  - reading stops at the first character that cannot continue the number ("23abc" is 23,
//    "2 3" is 2, "1,5" is 1, "&H17" and "0x17" are 0 and 0);
//  - a text with no number at its start ("", "abc", "-", ".") reads as 0.
// The decimal value is rounded exactly (no floating point): "80.5" is 80, "81.5" is 82,
// "2147483647.5" overflows, "-2147483648.5" is -2147483648.
PortReading ParsePort(const std::string& text);

} // namespace velkor
