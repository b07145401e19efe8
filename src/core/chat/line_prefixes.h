// The program-wide values: the two formatting prefixes built at start-up. One instance lives
// with the session and is passed to whoever needs it.
#pragma once

#include <string>

namespace velkor {

struct LinePrefixes {
    std::string FontPrefix;      // "<FONT face=Arial size=2" with the defaults; no colour, no ">"
    std::string ParagraphPrefix; // "<p style=\"line-height: 100%\">" with the default
};

} // namespace velkor
