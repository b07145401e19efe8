// Trimming as the chat's text rules have it: spaces only; tabs, CR and LF stay.
#pragma once

#include <string_view>

namespace velkor {

constexpr std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace velkor
