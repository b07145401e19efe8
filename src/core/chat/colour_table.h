// The colours of the chat display. Every coloured piece is FontPrefix, one colour text, the
// content and "</font>"; each colour text begins with a space and closes the FONT start tag.
#pragma once

#include <string>
#include <string_view>

namespace velkor::colour_text {

inline constexpr std::string_view Blue = " color=\"#0000FF\">";   // time stamps
inline constexpr std::string_view Purple = " color=\"#800080\">"; // body of a DX spot
inline constexpr std::string_view Green = " color=\"#008000\">";  // prompt without alert
inline constexpr std::string_view Red = " color=\"#FF0000\">";    // prompt alert, body hit
inline constexpr std::string_view Black = " color=\"#000000\">";  // bodies, the outer element

// The prompt of the user's own lines as the chat echoes them.
inline constexpr std::string_view DarkBlue = " color=\"#0000C0\">";

} // namespace velkor::colour_text

namespace velkor {

inline constexpr std::string_view kFontEndTag = "</font>";

// FontPrefix, the colour text, the content (already markup) and "</font>".
inline std::string ColouredElement(std::string_view fontPrefix, std::string_view colourText,
                                   std::string_view contentHtml) {
    std::string out;
    out.reserve(fontPrefix.size() + colourText.size() + contentHtml.size() + kFontEndTag.size());
    out.append(fontPrefix).append(colourText).append(contentHtml).append(kFontEndTag);
    return out;
}

} // namespace velkor
