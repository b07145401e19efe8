// The HTML that the chat page's lines are expected to open and close with, spelt out in the
// tests rather than taken from the code that writes it.
#pragma once

#include <string>

namespace velkor::test {

// A display line's paragraph and the black text it starts with.
inline const std::string kOpening =
    "<p style=\"line-height: 100%\"><FONT face=Arial size=2 color=\"#000000\">";
// The end of a coloured piece.
inline const std::string kFontEnd = "</font>";

} // namespace velkor::test
