/*
 * Makes text fit for HTML, with AppendEscaped handling the angle brackets for all three functions.
 */
#include "core/text/escape_text.h"

namespace velkor {
namespace {

void AppendEscaped(std::string& out, char c) {
    switch (c) {
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    default:
        out += c;
    }
}

} // namespace

std::string EscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        AppendEscaped(out, c);
    }
    return out;
}

// Unlike EscapeText, this also escapes "&" and the double quote: "&lt;" becomes "&amp;lt;" here,
// while EscapeText leaves it unchanged.
std::string EscapeOwnText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string ConvertLineBreaks(std::string_view receivedPiece) {
    std::string out;
    out.reserve(receivedPiece.size() + receivedPiece.size() / 8 + 8);
    for (std::size_t i = 0; i < receivedPiece.size(); ++i) {
        // "a", CR, LF, "b" becomes "a<br>b". A CR at the very end still gives its break, and the
        // extra step just ends the loop. An LF without a CR before it passes through.
        if (receivedPiece[i] == '\r') {
            out += "<br>";
            ++i; // the character after the CR is dropped, whatever it is
        } else {
            AppendEscaped(out, receivedPiece[i]);
        }
    }
    return out;
}

} // namespace velkor
