// Received text made safe for the page: "<" and ">" become entities ("&" stays as it is), and
// carriage returns become line breaks.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// "<" → "&lt;", ">" → "&gt;"; every other character, "&" included, is copied.
std::string EscapeText(std::string_view text);

// The client's own text for the page (a status, a host name): "&", "<", ">" and '"' become
// entities, so that it shows exactly as written.
std::string EscapeOwnText(std::string_view text);

// One piece of received text to its markup, in one pass: escaped as EscapeText does, and each
// CR turned into "<br>" that swallows the received character right after it in the same piece
// (the LF of a CR LF, or a letter after a lone CR). A CR at the end of the piece swallows
// nothing. Working on the received characters, never on markup, is what keeps a display line
// balanced: a CR can never eat the "<" of a tag or the "&" of an entity that we wrote.
std::string ConvertLineBreaks(std::string_view receivedPiece);

} // namespace velkor
