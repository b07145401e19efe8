/*
 * Folds and compares text byte by byte through AsciiLower and AsciiUpper, with the prefix and
 * suffix tests cutting out a piece and leaving the comparison to EqualsAsciiLower.
 */
#include "core/text/ascii_case.h"

#include "core/text/ascii_chars.h"

#include <algorithm>

namespace velkor {

std::string AsciiLowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

std::string AsciiUpperCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

bool EqualsAsciiLower(std::string_view text, std::string_view lower) {
    // The sizes are compared first because std::equal takes its length from text alone. Only text
    // is folded, so a capital in lower never matches.
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(),
                      [](char x, char y) { return AsciiLower(x) == y; });
}

bool StartsWithAsciiLower(std::string_view text, std::string_view lowerStart) {
    return text.size() >= lowerStart.size() &&
           EqualsAsciiLower(text.substr(0, lowerStart.size()), lowerStart);
}

bool EndsWithAsciiLower(std::string_view text, std::string_view lowerEnd) {
    // Checked first, or the subtraction would wrap around for a text shorter than lowerEnd.
    return text.size() >= lowerEnd.size() &&
           EqualsAsciiLower(text.substr(text.size() - lowerEnd.size()), lowerEnd);
}

} // namespace velkor
