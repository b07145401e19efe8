/*
 * Splits the body at the hit and converts the three parts separately, so the position is applied
 * to plain text and not to markup.
 */
#include "core/chat/highlight_body.h"

#include "core/chat/colour_table.h"
#include "core/text/escape_text.h"

#include <algorithm>

namespace velkor {

std::string HighlightBody(std::string_view bodyText, std::size_t position, std::size_t length,
                          std::string_view fontPrefix) {
    // Position 0 is treated like 1, and the limit keeps substr from throwing: "abc" with position
    // 3 and length 5 gives start 2 and count 1.
    const std::size_t start = std::min(position == 0 ? 0 : position - 1, bodyText.size());
    const std::size_t count = std::min(length, bodyText.size() - start);
    std::string out = ConvertLineBreaks(bodyText.substr(0, start));
    out += ColouredElement(fontPrefix, colour_text::Red,
                           ConvertLineBreaks(bodyText.substr(start, count)));
    out += ConvertLineBreaks(bodyText.substr(start + count));
    return out;
}

} // namespace velkor
