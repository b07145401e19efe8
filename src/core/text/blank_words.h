// The words of a machine-made line of the chat (a spot, a user list, a notice): words are
// separated by blanks, that is spaces and tabs.
#pragma once

#include <string_view>

namespace velkor {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Without the blanks at both ends.
std::string_view TrimBlanks(std::string_view text);
// Takes the next word from the front of text (blanks before it skipped); text keeps the rest,
// from the blank after the word, without the blanks at its end.
std::string_view NextWord(std::string_view& text);
// Takes the last word from the end of text; text keeps the rest before it, trimmed.
std::string_view LastWord(std::string_view& text);

} // namespace velkor
