/*
 * Cuts words off either end of a line by moving the bounds of string views, without copying, so
 * the words live only as long as the caller's characters.
 */
#include "core/text/blank_words.h"

namespace velkor {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// From "  G4XQJ  Nigel " it returns "G4XQJ" and leaves "  Nigel"; an empty word means that nothing
// is left.
std::string_view NextWord(std::string_view& text) {
    text = TrimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) {
        ++end;
    }
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

std::string_view LastWord(std::string_view& text) {
    text = TrimBlanks(text);
    std::size_t start = text.size();
    while (start > 0 && !IsBlank(text[start - 1])) {
        --start;
    }
    const std::string_view word = text.substr(start);
    text.remove_suffix(text.size() - start);
    text = TrimBlanks(text);
    return word;
}

} // namespace velkor
