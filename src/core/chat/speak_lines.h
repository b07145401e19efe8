// Which received lines a screen reader is told of (setting BEHAVIOUR SpeakLines, read at
// start-up): the watch hits only (HITS, the default), every line (ALL), or none (OFF).
#pragma once

#include "core/text/upper_case.h"

#include <string>
#include <string_view>

namespace velkor {

enum class SpeakLines { Hits, All, Off };

// In any letter case; anything else, an empty value included, is the default.
inline SpeakLines ParseSpeakLines(const std::string& value) {
    const std::string upper = UpperCase(value);
    if (upper == "ALL") {
        return SpeakLines::All;
    }
    if (upper == "OFF") {
        return SpeakLines::Off;
    }
    return SpeakLines::Hits;
}

// The value as written: "HITS", "ALL" or "OFF".
inline std::string_view SpeakLinesValue(SpeakLines speakLines) {
    switch (speakLines) {
    case SpeakLines::All:
        return "ALL";
    case SpeakLines::Off:
        return "OFF";
    case SpeakLines::Hits:
        break;
    }
    return "HITS";
}

} // namespace velkor
