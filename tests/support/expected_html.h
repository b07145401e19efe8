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
// The pieces of the default font in the colours of the chat's lines.
inline const std::string kBlackFont = "<FONT face=Arial size=2 color=\"#000000\">";
inline const std::string kBlueFont = "<FONT face=Arial size=2 color=\"#0000FF\">";
inline const std::string kGreenFont = "<FONT face=Arial size=2 color=\"#008000\">";
inline const std::string kRedFont = "<FONT face=Arial size=2 color=\"#FF0000\">";

// "1835 G4XQJ Nigel> body" as a display line in the default font: the time blue, the sender
// green, the rest black (body as it is, with its line break and without the closing font).
inline std::string ChatLineHtml(const std::string& time, const std::string& sender,
                                const std::string& body) {
    return kBlueFont + time + " " + kFontEnd + " " + kGreenFont + sender + kFontEnd + kBlackFont +
           "&gt; " + body;
}

} // namespace velkor::test
